#include "server/relay.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <utility>

#include <enet/enet.h>
#include <poll.h>

#include "platform/core/clock.h"
#include "platform/net/enet_library.h"

namespace cs::server {

namespace {

/// Seconds that the relay's thread waits at most for a datagram before it sees to ENet's own timers.
constexpr double longestWait = 0.002;
/// Seconds from the start of one round of the relay's thread to the next, at the least. ENet visits every
/// peer in each round, so a busy relay does better to take the datagrams of half a millisecond a round than
/// one at a time: with a hundred full rooms, its pings at the 99th percentile fall from about 10 ms to 2.
constexpr double shortestRound = 0.0005;
/// Milliseconds: a client that falls silent for this long is let go.
constexpr enet_uint32 silenceAtLeast = 3000;
constexpr enet_uint32 silenceAtMost = 8000;

std::string addressOf(const ENetAddress& address) {
    char text[64] = {};
    if (enet_address_get_host_ip(&address, text, sizeof text) != 0) return "?";
    return text;
}

}  // namespace

struct Relay::Running final : RelayOutput {
    Running(const RelayOptions& options, ENetHost* host) : host(host), core(*this, options.limits) {}
    ~Running() override {
        if (host) enet_host_destroy(host);
    }

    void send(PeerId id, net::Channel channel, std::vector<std::byte> datagram) override {
        const auto found = peers.find(id);
        if (found == peers.end()) return;
        const enet_uint32 flags = channel == net::Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
        ENetPacket* packet = enet_packet_create(datagram.data(), datagram.size(), flags);
        if (packet && enet_peer_send(found->second, enet_uint8(channel), packet) != 0)
            enet_packet_destroy(packet);
        unflushed = true;
    }

    void disconnect(PeerId id) override {
        const auto found = peers.find(id);
        if (found == peers.end()) return;
        found->second->data = nullptr;
        enet_peer_disconnect_later(found->second, 0);
        peers.erase(found);
    }

    /// Waits for a datagram, but no longer than `seconds`: to the microsecond, since ENet's own waits keep
    /// to whole milliseconds and a batch is due at its moment.
    void waitForDatagram(double seconds) const {
        pollfd socket{.fd = host->socket, .events = POLLIN, .revents = 0};
        const auto nanoseconds = long(std::clamp(seconds, 0.0, longestWait) * 1e9);
        const timespec timeout{.tv_sec = 0, .tv_nsec = nanoseconds};
        ppoll(&socket, 1, &timeout, nullptr);
    }

    void serve() {
        PeerId nextId = 1;
        double roundStart = 0;
        while (!stopping) {
            // What is due goes out on time, rest or not.
            const double due = core.nextDue();
            const double rest = std::min(roundStart + shortestRound, due) - wallSeconds();
            if (rest > 0) std::this_thread::sleep_for(std::chrono::duration<double>(rest));
            waitForDatagram(due - wallSeconds());
            roundStart = wallSeconds();
            ENetEvent event;
            int served = enet_host_service(host, &event, 0);
            while (served > 0) {
                const double now = wallSeconds();
                switch (event.type) {
                    case ENET_EVENT_TYPE_CONNECT: {
                        const PeerId id = nextId++;
                        // NOLINTNEXTLINE(performance-no-int-to-ptr): ENet keeps a peer's number in a pointer
                        event.peer->data = reinterpret_cast<void*>(std::uintptr_t(id));
                        enet_peer_timeout(event.peer, 0, silenceAtLeast, silenceAtMost);
                        peers[id] = event.peer;
                        core.connected(id, addressOf(event.peer->address), now);
                        break;
                    }
                    case ENET_EVENT_TYPE_RECEIVE:
                        if (event.peer->data) {
                            const auto* data = reinterpret_cast<const std::byte*>(event.packet->data);
                            core.received(
                                PeerId(std::uintptr_t(event.peer->data)),
                                event.channelID == 0 ? net::Channel::Reliable : net::Channel::Unreliable,
                                {data, event.packet->dataLength}, now);
                        }
                        enet_packet_destroy(event.packet);
                        break;
                    case ENET_EVENT_TYPE_DISCONNECT:
                        if (event.peer->data) {
                            const PeerId id = PeerId(std::uintptr_t(event.peer->data));
                            peers.erase(id);
                            core.disconnected(id, now);
                        }
                        event.peer->data = nullptr;
                        break;
                    case ENET_EVENT_TYPE_NONE: break;
                }
                // A long run of arrivals does not keep the gathered state from going out on time.
                if (now >= core.nextDue()) core.advance(now);
                served = enet_host_check_events(host, &event);
            }
            core.advance(wallSeconds());
            // ENet's service has sent what was queued before it; this sends what the relay has said since.
            if (std::exchange(unflushed, false)) enet_host_flush(host);
        }
        for (const auto& [id, peer] : peers) enet_peer_disconnect_now(peer, 0);
    }

    net::EnetLibrary library;
    ENetHost* host;
    RelayCore core;
    std::unordered_map<PeerId, ENetPeer*> peers;
    bool unflushed = false;
    std::atomic<bool> stopping = false;
    std::thread thread;
};

Relay::Relay(Log& log, RelayOptions options) : log_(log), options_(std::move(options)) {}

Relay::~Relay() {
    stop();
}

int Relay::start() {
    net::EnetLibrary library;
    ENetAddress address{};
    if (enet_address_set_host_ip(&address, options_.address.c_str()) != 0) {
        throw std::runtime_error("the relay cannot listen at " + options_.address);
    }
    address.port = enet_uint16(options_.port);
    ENetHost* host = enet_host_create(&address, std::size_t(options_.peers), net::channelCount, 0, 0);
    if (!host) throw std::runtime_error(fmt::format("UDP port {} is taken", options_.port));
    running_ = std::make_unique<Running>(options_, host);
    port_ = host->address.port;
    if (port_ == 0) {
        // ENet keeps the port that it was asked for; the one that the system chose is read back.
        ENetAddress bound{};
        if (enet_socket_get_address(host->socket, &bound) == 0) port_ = bound.port;
    }
    running_->thread = std::thread([running = running_.get()] { running->serve(); });
    log_.info("Relaying rooms on UDP port {}", port_);
    return port_;
}

void Relay::stop() {
    if (!running_) return;
    running_->stopping = true;
    running_->thread.join();
    enet_host_flush(running_->host);
    running_.reset();
}

}  // namespace cs::server
