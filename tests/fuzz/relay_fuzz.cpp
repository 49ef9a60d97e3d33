// The relay's reading of what peers send. The input is a run of datagrams, each a peer (u8, one of four),
// a channel (u8) and a length (u16) before its bytes, so that the fuzzer can reach a session's later states:
// two peers are already in a room with an object each.

#include <cstddef>
#include <cstdint>
#include <span>

#include "server/relay_core.h"

namespace {

using namespace cs;

struct Nowhere : server::RelayOutput {
    void send(server::PeerId, net::Channel, std::vector<std::byte> datagram) override {
        // What the relay sends has to read back as it was meant.
        net::forEachMessage(datagram, [](net::MessageKind, std::span<const std::byte>) {});
    }
    void disconnect(server::PeerId) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace msg = net::message;
    Nowhere output;
    server::RelayCore relay(output, {.strikesToDisconnect = 8});
    double now = 1;
    for (server::PeerId peer = 1; peer <= 4; ++peer) relay.connected(peer, peer < 3 ? "a" : "b", now);
    for (server::PeerId peer = 1; peer <= 2; ++peer) {
        relay.received(
            peer, net::Channel::Reliable,
            net::packet(msg::Hello{.appId = "countersteer", .appVersion = "1.3.6", .region = "eu"}), now);
        relay.received(peer, net::Channel::Reliable, net::packet(msg::StartGame{.session = "A"}), now);
        relay.received(
            peer, net::Channel::Reliable,
            net::packet(msg::Spawn{
                .id = peer << 20 | 1, .templateName = "car", .state = {std::vector<std::byte>(8)}}),
            now);
    }

    const auto* bytes = reinterpret_cast<const std::byte*>(data);
    std::size_t at = 0;
    while (size - at >= 4) {
        const server::PeerId peer = 1 + data[at] % 4;
        const auto channel = net::Channel(data[at + 1] % 3);  // Now and then one that does not exist.
        const std::size_t length = std::min<std::size_t>(data[at + 2] | data[at + 3] << 8, size - at - 4);
        at += 4;
        relay.received(peer, channel, std::span(bytes + at, length), now);
        at += length;
        now += 0.01;
        relay.advance(now);
    }
    relay.advance(now + 1, true);
    return 0;
}
