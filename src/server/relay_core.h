#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/net/messages.h"

namespace cs::server {

/// A connection to the relay, numbered by whatever carries the datagrams.
using PeerId = std::uint32_t;

/// What the relay holds each peer and each session to.
struct RelayLimits {
    double messagesPerSecond = 400;  ///< Sustained, per peer; twice as many may come at once.
    double bytesPerSecond = 64 * 1024;
    int objectsPerPeer = 64;
    int sessionsPerAddress = 16;   ///< Sessions that peers of one address may have made and still live.
    int strikesToDisconnect = 64;  ///< Malformed or unruly messages within `strikeWindow`.
    double strikeWindow = 10;      ///< Seconds.
    double stateInterval = 0.05;   ///< Seconds between the flushes of a session's gathered state.
    /// Seconds that a state may wait for its session's flush. A room of games at 60 frames a second costs
    /// about as many datagrams with 7 as with 8, and what it does not wait is left of 10 ms for the way.
    double longestHold = 0.007;
    double listInterval = 0.25;  ///< Seconds between the session lists to a lobby.
};

/// Where the relay's datagrams go.
class RelayOutput {
public:
    virtual ~RelayOutput() = default;
    virtual void send(PeerId peer, net::Channel channel, std::vector<std::byte> datagram) = 0;
    /// Hangs up on a peer; no `disconnected` follows for it.
    virtual void disconnect(PeerId peer) = 0;
};

/// What a relay has seen, for tests and figures.
struct RelayCounters {
    std::uint64_t datagrams = 0;
    std::uint64_t dropped = 0;  ///< Messages refused as malformed, unruly or not the sender's to send.
    std::uint64_t disconnected = 0;
};

/// The room relay without its sockets: sessions keyed by app id, app version, region and name; lobbies
/// and their session lists; and the rules of who may say what. One thread calls it.
class RelayCore {
public:
    RelayCore(RelayOutput& output, RelayLimits limits = {});
    ~RelayCore();
    RelayCore(const RelayCore&) = delete;
    RelayCore& operator=(const RelayCore&) = delete;

    /// `address` groups peers for the limit of sessions, such as an IP address.
    void connected(PeerId id, std::string address, double now);
    void disconnected(PeerId id, double now);
    void received(PeerId id, net::Channel channel, std::span<const std::byte> data, double now);
    /// Sends the state and the session lists that are due. `force` sends them whether due or not.
    void advance(double now, bool force = false);
    /// When `advance` next has something to send; +inf if it has nothing waiting.
    double nextDue() const;

    const RelayCounters& counters() const { return counters_; }
    std::size_t sessionCount() const;
    std::size_t peerCount() const;

private:
    struct Peer;
    struct Session;
    struct Object;
    /// App id, app version, region, lobby ("" for the default one) and the session's name.
    using SessionKey = std::tuple<std::string, std::string, std::string, std::string, std::string>;
    /// App id, app version, region and lobby.
    using LobbyKey = std::tuple<std::string, std::string, std::string, std::string>;

    void handle(Peer& peer, net::Channel channel, net::MessageKind kind, std::span<const std::byte> body,
                double now);
    void hello(Peer& peer, const net::message::Hello& hello);
    void joinLobby(Peer& peer, const net::message::JoinLobby& join);
    void startGame(Peer& peer, const net::message::StartGame& start, double now);
    void leave(Peer& peer);
    void spawn(Peer& peer, net::message::Spawn spawn);
    void despawn(Peer& peer, std::uint32_t id);
    void state(Peer& peer, net::Channel channel, const net::message::State& update, double now);
    void rpc(Peer& peer, const net::message::Rpc& call);
    void loadScene(Peer& peer, const net::message::LoadScene& load);
    void setPlayerObject(Peer& peer, const net::message::SetPlayerObject& set);
    void setInputAuthority(Peer& peer, const net::message::SetInputAuthority& set);

    /// A message that the peer should not have sent. Too many, and it is hung up on.
    void strike(Peer& peer, double now);
    bool withinRate(Peer& peer, std::size_t bytes, double now);
    Object* ownObject(Peer& peer, std::uint32_t id);
    void toSession(Session& session, const std::vector<std::byte>& datagram, const Peer* except = nullptr);
    void send(const Peer& peer, std::vector<std::byte> datagram, net::Channel = net::Channel::Reliable);
    void listChanged(const Session& session);
    void sendList(const LobbyKey& lobby);
    /// Sends a peer what has gathered for it.
    void sendStates(Peer& peer);
    /// Flushes a session's gathered state if its moment has come.
    void flushIfDue(Session& session, double now, bool force);
    void sendRecords(Peer& peer, net::Channel channel, std::vector<net::StateRecord> records);
    void drop(PeerId id);

    RelayOutput& output_;
    RelayLimits limits_;
    RelayCounters counters_;
    std::unordered_map<PeerId, std::unique_ptr<Peer>> peers_;
    std::map<SessionKey, std::unique_ptr<Session>> sessions_;
    std::map<LobbyKey, bool> dirtyLobbies_;
    std::map<std::string, int> sessionsByAddress_;
    double lastLists_ = 0;
    double earliestFlush_ = std::numeric_limits<double>::infinity();  ///< Of all the sessions.
    std::deque<std::pair<double, PeerId>>
        holds_;  ///< When each peer's gathered state has waited its longest.
};

}  // namespace cs::server
