#include "rooms.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <thread>

#include <enet/enet.h>

#include "platform/net/enet_library.h"
#include "platform/net/messages.h"
#include "server/relay.h"

namespace cs::playtest {

namespace {

namespace msg = net::message;
using Clock = std::chrono::steady_clock;

constexpr int playersInRoom = 8;
constexpr std::size_t carState = 40;  ///< Bytes: a compact car snapshot.
constexpr double stateInterval = 0.05;
constexpr double pingInterval = 1;
constexpr int ipAndUdpHeader = 28;  ///< Bytes in front of each datagram's payload.

double secondsNow() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

/// A player of the figures: it joins a room, spawns a car and sends its state and a ping now and then,
/// speaking the relay's protocol over ENet as the kit does, but with no game behind it.
class SyntheticPlayer {
public:
    SyntheticPlayer(int port, std::string room) : room_(std::move(room)) {
        host_ = enet_host_create(nullptr, 1, net::channelCount, 0, 0);
        ENetAddress address{};
        enet_address_set_host_ip(&address, "127.0.0.1");
        address.port = enet_uint16(port);
        peer_ = enet_host_connect(host_, &address, net::channelCount, 0);
    }
    ~SyntheticPlayer() {
        if (peer_) enet_peer_disconnect_now(peer_, 0);
        enet_host_destroy(host_);
    }
    SyntheticPlayer(const SyntheticPlayer&) = delete;
    SyntheticPlayer& operator=(const SyntheticPlayer&) = delete;

    bool ready() const { return id_ != 0; }

    /// Takes what has come and sends what is due.
    void serve(double now, bool measuring) {
        ENetEvent event;
        while (enet_host_service(host_, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                send(msg::Hello{.appId = "countersteer", .appVersion = "1.3.6", .region = "eu"});
                send(msg::StartGame{.session = room_, .maxPlayers = playersInRoom});
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                const std::span bytes(reinterpret_cast<const std::byte*>(event.packet->data),
                                      event.packet->dataLength);
                net::forEachMessage(
                    bytes, [&](net::MessageKind kind, auto body) { arrived(kind, body, now, measuring); });
                enet_packet_destroy(event.packet);
            }
        }
        if (!ready()) return;
        if (now >= nextState_) {
            nextState_ = std::max(nextState_ + stateInterval, now - stateInterval);
            std::vector<std::byte> state(carState);
            std::memcpy(state.data(), &now, sizeof now);
            send(msg::State{id_, ++tick_, {state}}, net::Channel::Unreliable);
        }
        if (now >= nextPing_) {
            nextPing_ = now + pingInterval;
            pings_[++pingSequence_] = now;
            send(msg::Ping{pingSequence_});
        }
        enet_host_flush(host_);
    }

    void startMeasuring() {
        receivedBytes_ = host_->totalReceivedData;
        receivedDatagrams_ = host_->totalReceivedPackets;
    }
    /// Bytes received since `startMeasuring`, with the IP and UDP headers.
    double bytesReceived() const {
        return double(host_->totalReceivedData - receivedBytes_) +
               double(host_->totalReceivedPackets - receivedDatagrams_) * ipAndUdpHeader;
    }

    std::vector<double> roundTrips, stateDelays;  ///< Seconds.

private:
    template <class Message>
    void send(const Message& message, net::Channel channel = net::Channel::Reliable) {
        const auto datagram = net::packet(message);
        ENetPacket* packet =
            enet_packet_create(datagram.data(), datagram.size(),
                               channel == net::Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
        enet_peer_send(peer_, enet_uint8(channel), packet);
    }

    void arrived(net::MessageKind kind, std::span<const std::byte> body, double now, bool measuring) {
        if (kind == net::MessageKind::Joined) {
            msg::Joined joined;
            if (!net::read(body, joined)) return;
            id_ = std::uint32_t(joined.local) << 20 | 1;
            send(msg::Spawn{.id = id_, .templateName = "car", .state = {std::vector<std::byte>(carState)}});
            nextState_ = now;
            nextPing_ = now + pingInterval * (id_ % 7) / 7;
        } else if (kind == net::MessageKind::StateUpdate && measuring) {
            msg::StateUpdate update;
            if (!net::read(body, update) || update.state.bytes.size() != carState) return;
            double sentAt = 0;
            std::memcpy(&sentAt, update.state.bytes.data(), sizeof sentAt);
            if (sentAt > 0) stateDelays.push_back(now - sentAt);
        } else if (kind == net::MessageKind::Pong && measuring) {
            msg::Pong pong;
            if (!net::read(body, pong) || !pings_.contains(pong.sequence)) return;
            roundTrips.push_back(now - pings_[pong.sequence]);
        }
    }

    net::EnetLibrary library_;
    ENetHost* host_;
    ENetPeer* peer_;
    std::string room_;
    std::uint32_t id_ = 0;
    std::int32_t tick_ = 0;
    double nextState_ = 0, nextPing_ = 0;
    std::uint32_t pingSequence_ = 0;
    std::map<std::uint32_t, double> pings_;
    std::size_t receivedBytes_ = 0, receivedDatagrams_ = 0;
};

struct Outcome {
    double seconds = 0;
    std::vector<std::unique_ptr<SyntheticPlayer>> players;
};

/// Fills `rooms` rooms of a fresh relay with players that `threads` threads serve, and measures them.
Outcome playRooms(int rooms, int threads, double seconds) {
    Log log(LogLevel::Warning);
    // All the players come from one address, which a relay otherwise allows only a few sessions.
    server::Relay relay(log, {.peers = rooms * playersInRoom + 64, .limits = {.sessionsPerAddress = rooms}});
    const int port = relay.start();
    Outcome outcome;
    for (int room = 0; room < rooms; ++room) {
        for (int player = 0; player < playersInRoom; ++player)
            outcome.players.push_back(std::make_unique<SyntheticPlayer>(port, fmt::format("room {}", room)));
    }
    const auto serveAll = [&](double until, bool measuring) {
        std::vector<std::thread> serving;
        for (int thread = 0; thread < threads; ++thread) {
            serving.emplace_back([&, thread] {
                while (secondsNow() < until) {
                    for (std::size_t i = thread; i < outcome.players.size(); i += threads)
                        outcome.players[i]->serve(secondsNow(), measuring);
                    std::this_thread::sleep_for(std::chrono::microseconds(500));
                }
            });
        }
        for (std::thread& thread : serving) thread.join();
    };
    // Everybody joins and spawns a car, and then the figures are taken.
    serveAll(secondsNow() + 3, false);
    for (const auto& player : outcome.players) player->startMeasuring();
    serveAll(secondsNow() + seconds, true);
    outcome.seconds = seconds;
    return outcome;
}

double percentile(std::vector<double> values, int percent) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, values.size() * percent / 100)];
}

}  // namespace

void fullRoomTraffic(benchmark::State& state) {
    for (auto _ : state) {
        const Outcome outcome = playRooms(1, 1, 5);
        double most = 0;
        for (const auto& player : outcome.players)
            most = std::max(most, player->bytesReceived() / outcome.seconds);
        state.SetIterationTime(outcome.seconds);
        state.counters["bytes_per_s_to_each"] = most;
    }
    state.SetLabel("goal: at most 8192 bytes/s to each player, headers included");
}

void hundredFullRooms(benchmark::State& state) {
    for (auto _ : state) {
        const Outcome outcome = playRooms(100, 8, 5);
        std::vector<double> roundTrips, delays;
        int ready = 0;
        for (const auto& player : outcome.players) {
            roundTrips.insert(roundTrips.end(), player->roundTrips.begin(), player->roundTrips.end());
            delays.insert(delays.end(), player->stateDelays.begin(), player->stateDelays.end());
            ready += player->ready();
        }
        state.SetIterationTime(outcome.seconds);
        state.counters["players"] = ready;
        state.counters["ping_p50_ms"] = 1000 * percentile(roundTrips, 50);
        state.counters["ping_p99_ms"] = 1000 * percentile(roundTrips, 99);
        state.counters["state_p50_ms"] = 1000 * percentile(delays, 50);
        state.counters["state_p99_ms"] = 1000 * percentile(delays, 99);
        state.counters["states_per_s"] = double(delays.size()) / outcome.seconds;
    }
    state.SetLabel(
        "goal: 800 players, a ping through the relay under 10 ms at p99; a state waits up to 50 ms for "
        "its datagram");
}

}  // namespace cs::playtest
