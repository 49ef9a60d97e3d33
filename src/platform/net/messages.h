#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "platform/net/session.h"
#include "platform/net/state_words.h"
#include "platform/net/wire.h"

namespace cs::net {

// The messages of `docs/protocol.md`. A datagram holds one or more, each framed as a kind (u8), the length
// of its body (u16) and the body. Both ends write and read them with the functions below, so that the two
// can never disagree.

/// The rest of a message's body, as it is: state and call payloads.
struct Rest {
    std::vector<std::byte> bytes;
    friend bool operator==(const Rest&, const Rest&) = default;
};

using PlayerList = std::vector<std::int32_t>;
using SessionList = std::vector<SessionInfo>;

/// Words of one object's state, as of one tick of its state authority.
struct StateRecord {
    std::uint32_t id = 0;
    std::int32_t tick = 0;
    StateWords changes;
    friend bool operator==(const StateRecord&, const StateRecord&) = default;
};
/// Written as the newest tick among them, then each record to the end of the body: the object id's player
/// and count as varints, how many ticks it is older than the newest as a varint, then its words.
using StateRecords = std::vector<StateRecord>;

#define CS_NET_FIELDS(...)            \
    auto fields() {                   \
        return std::tie(__VA_ARGS__); \
    }                                 \
    auto fields() const {             \
        return std::tie(__VA_ARGS__); \
    }

namespace message {

// Kit to relay.

struct Hello {
    static constexpr MessageKind kind = MessageKind::Hello;
    std::uint32_t protocol = protocolVersion;
    std::string appId, appVersion, region;
    CS_NET_FIELDS(protocol, appId, appVersion, region)
};
struct JoinLobby {
    static constexpr MessageKind kind = MessageKind::JoinLobby;
    std::string lobby;  ///< Empty: the default lobby.
    CS_NET_FIELDS(lobby)
};
struct StartGame {
    static constexpr MessageKind kind = MessageKind::StartGame;
    std::string session;
    std::int32_t maxPlayers = defaultPlayerCount;
    bool visible = true, open = true;
    CS_NET_FIELDS(session, maxPlayers, visible, open)
};
struct Leave {
    static constexpr MessageKind kind = MessageKind::Leave;
    CS_NET_FIELDS()
};
struct Spawn {
    static constexpr MessageKind kind = MessageKind::Spawn;
    std::uint32_t id = 0;
    std::string templateName;
    Vec3 position{};
    Quat rotation{1, 0, 0, 0};
    std::int32_t inputAuthority = 0, flags = 0, playerObjectOf = 0;
    Rest state;
    CS_NET_FIELDS(id, templateName, position, rotation, inputAuthority, flags, playerObjectOf, state)
};
struct Despawn {
    static constexpr MessageKind kind = MessageKind::Despawn;
    std::uint32_t id = 0;
    CS_NET_FIELDS(id)
};
struct State {
    static constexpr MessageKind kind = MessageKind::State;
    std::uint32_t id = 0;
    std::int32_t tick = 0;
    StateWords changes;  ///< The words that changed.
    CS_NET_FIELDS(id, tick, changes)
};
struct Rpc {
    static constexpr MessageKind kind = MessageKind::Rpc;
    std::uint8_t targets = 0;  ///< `RpcTargets`.
    Rest payload;              ///< The call header and the arguments.
    CS_NET_FIELDS(targets, payload)
};
struct LoadScene {
    static constexpr MessageKind kind = MessageKind::LoadScene;
    std::int32_t buildIndex = 0;
    CS_NET_FIELDS(buildIndex)
};
struct SetPlayerObject {
    static constexpr MessageKind kind = MessageKind::SetPlayerObject;
    std::int32_t player = 0;
    std::uint32_t id = 0;
    CS_NET_FIELDS(player, id)
};
struct SetInputAuthority {
    static constexpr MessageKind kind = MessageKind::SetInputAuthority;
    std::uint32_t id = 0;
    std::int32_t player = 0;
    CS_NET_FIELDS(id, player)
};
struct Ping {
    static constexpr MessageKind kind = MessageKind::Ping;
    std::uint32_t sequence = 0;
    CS_NET_FIELDS(sequence)
};

// Relay to kit.

struct Welcome {
    static constexpr MessageKind kind = MessageKind::Welcome;
    std::uint32_t protocol = protocolVersion;
    CS_NET_FIELDS(protocol)
};
struct Refused {
    static constexpr MessageKind kind = MessageKind::Refused;
    std::uint8_t reason = 0;  ///< `ShutdownReason`.
    CS_NET_FIELDS(reason)
};
struct LobbyJoined {
    static constexpr MessageKind kind = MessageKind::LobbyJoined;
    std::string lobby;
    CS_NET_FIELDS(lobby)
};
struct Sessions {
    static constexpr MessageKind kind = MessageKind::SessionList;
    SessionList sessions;
    CS_NET_FIELDS(sessions)
};
struct Joined {
    static constexpr MessageKind kind = MessageKind::Joined;
    std::string session, region;
    std::int32_t local = 0, master = 0, maxPlayers = 0;
    PlayerList players;  ///< In the order in which they joined.
    std::int32_t tick = 0;
    std::int32_t scene = -1;  ///< The networked scene, or -1.
    CS_NET_FIELDS(session, region, local, master, maxPlayers, players, tick, scene)
};
struct PlayerJoined {
    static constexpr MessageKind kind = MessageKind::PlayerJoined;
    std::int32_t player = 0;
    CS_NET_FIELDS(player)
};
struct PlayerLeft {
    static constexpr MessageKind kind = MessageKind::PlayerLeft;
    std::int32_t player = 0;
    CS_NET_FIELDS(player)
};
struct MasterChanged {
    static constexpr MessageKind kind = MessageKind::MasterChanged;
    std::int32_t player = 0;
    CS_NET_FIELDS(player)
};
struct Spawned {
    static constexpr MessageKind kind = MessageKind::Spawned;
    std::uint32_t id = 0;
    std::int32_t stateAuthority = 0;
    std::string templateName;
    Vec3 position{};
    Quat rotation{1, 0, 0, 0};
    std::int32_t inputAuthority = 0, flags = 0, playerObjectOf = 0;
    Rest state;
    CS_NET_FIELDS(id, stateAuthority, templateName, position, rotation, inputAuthority, flags, playerObjectOf,
                  state)
};
struct Despawned {
    static constexpr MessageKind kind = MessageKind::Despawned;
    std::uint32_t id = 0;
    CS_NET_FIELDS(id)
};
struct AuthorityChanged {
    static constexpr MessageKind kind = MessageKind::AuthorityChanged;
    std::uint32_t id = 0;
    std::int32_t stateAuthority = 0, inputAuthority = 0;
    CS_NET_FIELDS(id, stateAuthority, inputAuthority)
};
/// The states that the relay has gathered for one peer since its last.
struct StateUpdates {
    static constexpr MessageKind kind = MessageKind::StateUpdates;
    std::int32_t yourTick = 0;  ///< The tick of this peer's own latest state that the relay has had; 0: none.
    std::uint16_t earlyBy = 0;  ///< Microseconds by which that state came before its room's flush.
    StateRecords records;
    CS_NET_FIELDS(yourTick, earlyBy, records)
};
struct RpcFrom {
    static constexpr MessageKind kind = MessageKind::RpcFrom;
    std::int32_t sender = 0;  ///< The player whom the relay vouches for.
    Rest payload;
    CS_NET_FIELDS(sender, payload)
};
struct SceneChanged {
    static constexpr MessageKind kind = MessageKind::SceneChanged;
    std::int32_t buildIndex = 0;
    CS_NET_FIELDS(buildIndex)
};
struct PlayerObject {
    static constexpr MessageKind kind = MessageKind::PlayerObject;
    std::int32_t player = 0;
    std::uint32_t id = 0;
    CS_NET_FIELDS(player, id)
};
struct Pong {
    static constexpr MessageKind kind = MessageKind::Pong;
    std::uint32_t sequence = 0;
    CS_NET_FIELDS(sequence)
};

}  // namespace message

#undef CS_NET_FIELDS

// How the fields of control messages are written.
void put(WireWriter& out, std::uint8_t value);
void put(WireWriter& out, std::uint16_t value);
void put(WireWriter& out, std::uint32_t value);
void put(WireWriter& out, std::int32_t value);
void put(WireWriter& out, bool value);
void put(WireWriter& out, const std::string& value);
void put(WireWriter& out, Vec3 value);
void put(WireWriter& out, Quat value);
void put(WireWriter& out, const Rest& value);
void put(WireWriter& out, const PlayerList& value);
void put(WireWriter& out, const SessionList& value);
void put(WireWriter& out, const StateRecords& value);
void take(WireReader& in, std::uint8_t& value);
void take(WireReader& in, std::uint16_t& value);
void take(WireReader& in, std::uint32_t& value);
void take(WireReader& in, std::int32_t& value);
void take(WireReader& in, bool& value);
void take(WireReader& in, std::string& value);
void take(WireReader& in, Vec3& value);
void take(WireReader& in, Quat& value);
void take(WireReader& in, Rest& value);
void take(WireReader& in, PlayerList& value);
void take(WireReader& in, SessionList& value);
void take(WireReader& in, StateRecords& value);
/// The most bytes that `record` adds to a `StateUpdates`.
std::size_t largestEncoding(const StateRecord& record);

/// Frames the bytes of a body that `writeBody` writes. Kind, length, body.
void frame(WireWriter& out, MessageKind kind, const std::function<void(WireWriter&)>& writeBody);

/// Appends `message` to a datagram.
template <class Message>
void append(WireWriter& out, const Message& message) {
    frame(out, Message::kind, [&](WireWriter& body) {
        std::apply([&](const auto&... field) { (put(body, field), ...); }, message.fields());
    });
}

/// One message as a datagram of its own.
template <class Message>
std::vector<std::byte> packet(const Message& message) {
    WireWriter out(0xFFFF);
    append(out, message);
    return out.take();
}

/// Reads the body of a message of a known kind; false if it is malformed or has bytes left over.
template <class Message>
bool read(std::span<const std::byte> body, Message& message) {
    WireReader in(body);
    std::apply([&](auto&... field) { (take(in, field), ...); }, message.fields());
    return in.finished();
}

/// Calls `each(kind, body)` for every framed message of a datagram, in order. False, after calling it for
/// none, if the framing is broken anywhere.
bool forEachMessage(std::span<const std::byte> datagram,
                    const std::function<void(MessageKind, std::span<const std::byte>)>& each);

}  // namespace cs::net
