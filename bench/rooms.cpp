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
#include "platform/net/state_pacer.h"
#include "platform/net/state_sender.h"
#include "server/relay.h"

namespace cs::playtest {

namespace {

namespace msg = net::message;
using Clock = std::chrono::steady_clock;

constexpr int playersInRoom = 8;
constexpr double pingInterval = 1;
constexpr double frameSeconds = 1.0 / 60;
constexpr double tickSeconds = 0.02;
constexpr int ipAndUdpHeader = 28;  ///< Bytes in front of each datagram's payload.

/// A room's car as the game networks it: its motion in 32 bytes, then its driver's tag (a nickname of 16
/// code points, a ping and an avatar). The motion starts with the moment it was sent and the sender's
/// latest round trip, for the figures.
constexpr std::size_t motionWords = 8, nicknameWords = 17;
constexpr std::size_t carStateSize = (motionWords + nicknameWords + 2) * net::stateWordSize;
const std::vector<net::StateSender::Property> carProperties{
    {.firstWord = 0, .words = motionWords},
    {.firstWord = motionWords, .words = nicknameWords},
    {.firstWord = motionWords + nicknameWords, .words = 1},
    {.firstWord = motionWords + nicknameWords + 1, .words = 1}};
constexpr std::size_t pingAt = (motionWords + nicknameWords) * net::stateWordSize;

double secondsNow() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

/// A player of the figures: it joins a room, spawns a car and sends what changes of its state as the kit
/// does, at the end of its 60 Hz frames and paced by the relay's reports, and a ping now and then; but with
/// no game behind it.
class SyntheticPlayer {
public:
    SyntheticPlayer(int port, std::string room, double framePhase)
        : room_(std::move(room)), nextFrame_(secondsNow() + framePhase), sender_(carProperties) {
        host_ = enet_host_create(nullptr, 1, net::channelCount, 0, 0);
        ENetAddress address{};
        enet_address_set_host_ip(&address, "127.0.0.1");
        address.port = enet_uint16(port);
        peer_ = enet_host_connect(host_, &address, net::channelCount, 0);
        // A nickname of one letter.
        state_[motionWords * net::stateWordSize] = std::byte(1);
        state_[motionWords * net::stateWordSize + 4] = std::byte('A');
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
        if (now >= nextPing_) {
            nextPing_ += pingInterval;
            pings_[++pingSequence_] = now;
            send(msg::Ping{pingSequence_});
        }
        if (now >= nextFrame_) {
            nextFrame_ += frameSeconds;
            endFrame(now);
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
               double(datagramsReceived()) * ipAndUdpHeader;
    }
    double datagramsReceived() const { return double(host_->totalReceivedPackets - receivedDatagrams_); }

    std::vector<double> roundTrips;  ///< Seconds.
    /// Seconds from a state's sending to its arrival here, less half the round trips of its sender and
    /// of this player: what the relay added.
    std::vector<double> stateDelays;

private:
    template <class Message>
    void send(const Message& message, net::Channel channel = net::Channel::Reliable) {
        const auto datagram = net::packet(message);
        ENetPacket* packet =
            enet_packet_create(datagram.data(), datagram.size(),
                               channel == net::Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
        enet_peer_send(peer_, enet_uint8(channel), packet);
    }

    /// The kit writes its objects' state once a frame, after the physics steps, if its pacer says so.
    void endFrame(double now) {
        if (!pacer_.due(now, frameSeconds)) return;
        const auto tick = std::int32_t(joinedTick_ + (now - joinedAt_) / tickSeconds);
        pacer_.sent(now, tick);
        const float rtt = float(latestRoundTrip_);
        std::memcpy(state_.data(), &now, sizeof now);
        std::memcpy(state_.data() + sizeof now, &rtt, sizeof rtt);
        const auto sends = sender_.next(state_);
        if (!sends.unreliable.empty())
            send(msg::State{id_, tick, sends.unreliable}, net::Channel::Unreliable);
        if (!sends.reliable.empty()) send(msg::State{id_, tick, sends.reliable});
    }

    void arrived(net::MessageKind kind, std::span<const std::byte> body, double now, bool measuring) {
        if (kind == net::MessageKind::Joined) {
            msg::Joined joined;
            if (!net::read(body, joined)) return;
            id_ = std::uint32_t(joined.local) << net::objectIdShift | 1;
            joinedTick_ = joined.tick;
            joinedAt_ = now;
            send(msg::Spawn{.id = id_, .templateName = "car", .state = {state_}});
            sender_.announced(state_);
            nextPing_ = now + pingInterval * (id_ % 7) / 7;
        } else if (kind == net::MessageKind::StateUpdates) {
            msg::StateUpdates updates;
            if (!net::read(body, updates)) return;
            if (updates.yourTick != 0) pacer_.heard(updates.yourTick, updates.earlyBy * 1e-6);
            for (const net::StateRecord& record : updates.records) {
                if (measuring && record.changes.words[0]) measureDelay(record.changes.bytes, now);
            }
        } else if (kind == net::MessageKind::Pong) {
            msg::Pong pong;
            if (!net::read(body, pong) || !pings_.contains(pong.sequence)) return;
            latestRoundTrip_ = now - pings_[pong.sequence];
            // The tag's ping changes as the room's cars do it, once a second.
            const auto milliseconds = std::int32_t(latestRoundTrip_ * 1000);
            std::memcpy(state_.data() + pingAt, &milliseconds, sizeof milliseconds);
            if (measuring) roundTrips.push_back(latestRoundTrip_);
        }
    }

    /// The motion is the first property, and travels whole.
    void measureDelay(std::span<const std::byte> motion, double now) {
        double sentAt = 0;
        float senderRoundTrip = 0;
        std::memcpy(&sentAt, motion.data(), sizeof sentAt);
        std::memcpy(&senderRoundTrip, motion.data() + sizeof sentAt, sizeof senderRoundTrip);
        if (sentAt > 0 && senderRoundTrip > 0 && latestRoundTrip_ > 0)
            stateDelays.push_back(now - sentAt - (senderRoundTrip + latestRoundTrip_) / 2);
    }

    net::EnetLibrary library_;
    ENetHost* host_;
    ENetPeer* peer_;
    std::string room_;
    std::uint32_t id_ = 0;
    std::int32_t joinedTick_ = 0;
    double joinedAt_ = 0, nextFrame_ = 0, nextPing_ = 0;
    std::uint32_t pingSequence_ = 0;
    std::map<std::uint32_t, double> pings_;
    double latestRoundTrip_ = 0;
    std::vector<std::byte> state_ = std::vector<std::byte>(carStateSize);
    net::StateSender sender_;
    net::StatePacer pacer_;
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
        // The players' frames are spread over the frame, as no two games' frames keep together: the room's
        // states cannot then all come within one hold of the relay.
        for (int player = 0; player < playersInRoom; ++player) {
            const double framePhase = frameSeconds * player / playersInRoom;
            outcome.players.push_back(
                std::make_unique<SyntheticPlayer>(port, fmt::format("room {}", room), framePhase));
        }
    }
    const auto serveAll = [&](double until, bool measuring) {
        std::vector<std::thread> serving;
        serving.reserve(threads);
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

/// The relay's added delay, from all the players' measurements.
void reportStateDelays(benchmark::State& state, const Outcome& outcome) {
    std::vector<double> delays;
    for (const auto& player : outcome.players)
        delays.insert(delays.end(), player->stateDelays.begin(), player->stateDelays.end());
    state.counters["state_p50_ms"] = 1000 * percentile(delays, 50);
    state.counters["state_p99_ms"] = 1000 * percentile(delays, 99);
    state.counters["states_per_s"] = double(delays.size()) / outcome.seconds;
}

}  // namespace

void fullRoomTraffic(benchmark::State& state) {
    for (auto _ : state) {
        const Outcome outcome = playRooms(1, 1, 5);
        double bytes = 0, datagrams = 0;
        for (const auto& player : outcome.players) {
            bytes = std::max(bytes, player->bytesReceived() / outcome.seconds);
            datagrams = std::max(datagrams, player->datagramsReceived() / outcome.seconds);
        }
        state.SetIterationTime(outcome.seconds);
        state.counters["bytes_per_s_to_each"] = bytes;
        state.counters["datagrams_per_s_to_each"] = datagrams;
        reportStateDelays(state, outcome);
    }
    state.SetLabel("goal: at most 8192 bytes/s to each player, headers included");
}

void hundredFullRooms(benchmark::State& state) {
    for (auto _ : state) {
        const Outcome outcome = playRooms(100, 8, 5);
        std::vector<double> roundTrips;
        int ready = 0;
        for (const auto& player : outcome.players) {
            roundTrips.insert(roundTrips.end(), player->roundTrips.begin(), player->roundTrips.end());
            ready += player->ready();
        }
        state.SetIterationTime(outcome.seconds);
        state.counters["players"] = ready;
        state.counters["ping_p50_ms"] = 1000 * percentile(roundTrips, 50);
        state.counters["ping_p99_ms"] = 1000 * percentile(roundTrips, 99);
        reportStateDelays(state, outcome);
    }
    state.SetLabel("goal: 800 players; the relay adds under 10 ms at p99 to a ping, and to a car's state");
}

}  // namespace cs::playtest
