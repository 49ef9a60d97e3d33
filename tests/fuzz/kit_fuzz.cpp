// The kit's reading of what a relay sends: every message that it takes, the words of state that it merges,
// and the arguments of remote calls and the networked state that travel inside them.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <tuple>

#include "platform/net/codec.h"
#include "platform/net/messages.h"

namespace {

using namespace cs::net;
using cs::Quat;
using cs::Vec3;

template <class Message>
void readAs(std::span<const std::byte> body) {
    Message message;
    if (read(body, message)) {
        // Whatever reads has to write back to the same bytes.
        const auto again = packet(message);
        if (again.size() != body.size() + 3) __builtin_trap();
    }
}

/// Decodes a run of values as a call's arguments or a behaviour's state would be.
template <class... Values>
void decodeAll(std::span<const std::byte> bytes) {
    WireReader in(bytes);
    std::tuple<Values...> values;
    std::apply([&](auto&... value) { (decode(in, value), ...); }, values);
    (void)in.finished();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span bytes(reinterpret_cast<const std::byte*>(data), size);
    forEachMessage(bytes, [](MessageKind kind, std::span<const std::byte> body) {
        switch (kind) {
            case MessageKind::Welcome: return readAs<message::Welcome>(body);
            case MessageKind::Refused: return readAs<message::Refused>(body);
            case MessageKind::LobbyJoined: return readAs<message::LobbyJoined>(body);
            case MessageKind::SessionList: return readAs<message::Sessions>(body);
            case MessageKind::Joined: return readAs<message::Joined>(body);
            case MessageKind::PlayerJoined: return readAs<message::PlayerJoined>(body);
            case MessageKind::PlayerLeft: return readAs<message::PlayerLeft>(body);
            case MessageKind::MasterChanged: return readAs<message::MasterChanged>(body);
            case MessageKind::Spawned: return readAs<message::Spawned>(body);
            case MessageKind::Despawned: return readAs<message::Despawned>(body);
            case MessageKind::AuthorityChanged: return readAs<message::AuthorityChanged>(body);
            case MessageKind::StateUpdates: return readAs<message::StateUpdates>(body);
            case MessageKind::RpcFrom: return readAs<message::RpcFrom>(body);
            case MessageKind::SceneChanged: return readAs<message::SceneChanged>(body);
            case MessageKind::PlayerObject: return readAs<message::PlayerObject>(body);
            case MessageKind::Pong: return readAs<message::Pong>(body);
            default: return;
        }
    });
    // Whatever words come, a state takes only those that fit it.
    message::StateUpdates updates;
    if (read(bytes, updates)) {
        StampedState state(std::vector<std::byte>(40));
        for (const StateRecord& record : updates.records) {
            if (fits(record.changes, state.size())) state.merge(record.changes, record.tick);
        }
    }
    decodeAll<std::string, std::string>(bytes);
    decodeAll<FixedString<16>, std::int32_t, std::int32_t>(bytes);
    decodeAll<FixedString<32>, bool, float, Vec3, Quat, TickTimer, PlayerRef, NetBytes<8>>(bytes);
    return 0;
}
