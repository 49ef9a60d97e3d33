#include "server/relay_core.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

namespace cs::server {

namespace msg = net::message;
using net::Channel;
using net::MessageKind;

namespace {

/// An object's id holds its spawner's player number above this many bits, and the spawner's count below.
constexpr int playerShift = 20;
constexpr std::int32_t highestPlayerNumber = (1 << (32 - playerShift)) - 1;
constexpr int highestSceneIndex = 10'000;
constexpr double secondsPerTick = 0.02;

template <class Message>
std::vector<std::byte> datagram(const Message& message) {
    return net::packet(message);
}

}  // namespace

struct RelayCore::Object {
    msg::Spawned spawned;  ///< As late joiners learn of it: its latest state and authorities.
    std::int32_t tick = 0;
};

struct RelayCore::Session {
    SessionKey key;
    std::string lobby;
    std::string creatorAddress;
    int maxPlayers = 0;
    bool visible = true, open = true;
    double createdAt = 0;
    std::int32_t nextPlayer = 1;
    std::vector<std::pair<std::int32_t, PeerId>> players;  ///< In the order in which they joined.
    std::map<std::uint32_t, Object> objects;
    std::int32_t scene = -1;

    const std::string& name() const { return std::get<3>(key); }
    LobbyKey lobbyKey() const { return {std::get<0>(key), std::get<1>(key), std::get<2>(key), lobby}; }
    std::int32_t master() const { return players.empty() ? 0 : players.front().first; }
};

struct RelayCore::Peer {
    PeerId id = 0;
    std::string address;
    bool welcomed = false;
    std::string appId, appVersion, region;
    bool inLobby = false;
    std::string lobby;
    Session* session = nullptr;
    std::int32_t player = 0;
    double messageTokens = 0, byteTokens = 0, refilledAt = 0;
    std::deque<double> strikes;
    std::vector<std::uint32_t> pendingStates;
    double statesSentAt = 0;

    LobbyKey lobbyKey() const { return {appId, appVersion, region, lobby}; }
};

RelayCore::RelayCore(RelayOutput& output, RelayLimits limits) : output_(output), limits_(limits) {}

RelayCore::~RelayCore() = default;

std::size_t RelayCore::sessionCount() const {
    return sessions_.size();
}

std::size_t RelayCore::peerCount() const {
    return peers_.size();
}

void RelayCore::connected(PeerId id, std::string address, double now) {
    auto peer = std::make_unique<Peer>();
    peer->id = id;
    peer->address = std::move(address);
    peer->messageTokens = 2 * limits_.messagesPerSecond;
    peer->byteTokens = 2 * limits_.bytesPerSecond;
    peer->refilledAt = now;
    peer->statesSentAt = now;
    peers_[id] = std::move(peer);
}

void RelayCore::disconnected(PeerId id, double /*now*/) {
    const auto found = peers_.find(id);
    if (found == peers_.end()) return;
    leave(*found->second);
    peers_.erase(found);
}

void RelayCore::received(PeerId id, Channel channel, std::span<const std::byte> data, double now) {
    const auto found = peers_.find(id);
    if (found == peers_.end()) return;
    Peer& peer = *found->second;
    ++counters_.datagrams;
    if (data.size() > net::limits::largestPacket || std::size_t(channel) >= net::channelCount) {
        ++counters_.dropped;
        return strike(peer, now);
    }
    std::vector<std::pair<MessageKind, std::span<const std::byte>>> messages;
    if (!net::forEachMessage(data, [&](MessageKind kind, auto body) { messages.emplace_back(kind, body); })) {
        ++counters_.dropped;
        return strike(peer, now);
    }
    for (const auto& [kind, body] : messages) {
        // A message may end the peer: it is looked up again each time.
        if (!peers_.contains(id)) return;
        if (!withinRate(peer, body.size() + 3, now)) {
            ++counters_.dropped;
            strike(peer, now);
            continue;
        }
        handle(peer, channel, kind, body, now);
    }
}

void RelayCore::handle(Peer& peer, Channel channel, MessageKind kind, std::span<const std::byte> body,
                       double now) {
    const auto malformed = [&] {
        ++counters_.dropped;
        strike(peer, now);
    };
    // Reads the body as `Message` and hands it on, or counts it against the peer.
    const auto as = [&]<class Message>(Message message, auto&& act) {
        if (!net::read(body, message)) return malformed();
        act(std::move(message));
    };

    if (kind == MessageKind::Ping)
        return as(msg::Ping{},
                  [&](msg::Ping ping) { send(peer, datagram(msg::Pong{ping.sequence}), channel); });
    if (kind == MessageKind::Hello) return as(msg::Hello{}, [&](msg::Hello h) { hello(peer, h); });
    if (!peer.welcomed) return malformed();

    switch (kind) {
        case MessageKind::JoinLobby: return as(msg::JoinLobby{}, [&](auto m) { joinLobby(peer, m); });
        case MessageKind::StartGame: return as(msg::StartGame{}, [&](auto m) { startGame(peer, m, now); });
        case MessageKind::Leave: return as(msg::Leave{}, [&](auto) { leave(peer); });
        case MessageKind::Spawn: return as(msg::Spawn{}, [&](auto m) { spawn(peer, std::move(m)); });
        case MessageKind::Despawn: return as(msg::Despawn{}, [&](auto m) { despawn(peer, m.id); });
        case MessageKind::State: return as(msg::State{}, [&](auto m) { state(peer, channel, std::move(m)); });
        case MessageKind::Rpc: return as(msg::Rpc{}, [&](auto m) { rpc(peer, m); });
        case MessageKind::LoadScene: return as(msg::LoadScene{}, [&](auto m) { loadScene(peer, m); });
        case MessageKind::SetPlayerObject:
            return as(msg::SetPlayerObject{}, [&](auto m) { setPlayerObject(peer, m); });
        case MessageKind::SetInputAuthority:
            return as(msg::SetInputAuthority{}, [&](auto m) { setInputAuthority(peer, m); });
        default: return malformed();
    }
}

void RelayCore::hello(Peer& peer, const msg::Hello& hello) {
    if (peer.welcomed) return ++counters_.dropped, void();
    if (hello.protocol != net::protocolVersion) {
        send(peer, datagram(msg::Refused{std::uint8_t(net::ShutdownReason::IncompatibleVersion)}));
        return drop(peer.id);
    }
    if (hello.appId.empty() || hello.region.empty()) {
        send(peer, datagram(msg::Refused{std::uint8_t(net::ShutdownReason::InvalidArguments)}));
        return drop(peer.id);
    }
    peer.welcomed = true;
    peer.appId = hello.appId;
    peer.appVersion = hello.appVersion;
    peer.region = hello.region;
    send(peer, datagram(msg::Welcome{}));
}

void RelayCore::joinLobby(Peer& peer, const msg::JoinLobby& join) {
    if (peer.session) return ++counters_.dropped, void();
    peer.inLobby = true;
    peer.lobby = join.lobby;
    send(peer, datagram(msg::LobbyJoined{join.lobby}));
    dirtyLobbies_[peer.lobbyKey()] = true;
}

void RelayCore::startGame(Peer& peer, const msg::StartGame& start, double now) {
    const auto refuse = [&](net::ShutdownReason reason) {
        send(peer, datagram(msg::Refused{std::uint8_t(reason)}));
    };
    if (peer.session || start.session.empty() || start.maxPlayers < 1 ||
        start.maxPlayers > net::limits::mostPlayers) {
        ++counters_.dropped;
        return refuse(net::ShutdownReason::InvalidArguments);
    }
    const SessionKey key{peer.appId, peer.appVersion, peer.region, start.session};
    auto found = sessions_.find(key);
    if (found == sessions_.end()) {
        int& made = sessionsByAddress_[peer.address];
        if (made >= limits_.sessionsPerAddress) return refuse(net::ShutdownReason::TooManyRequests);
        ++made;
        auto session = std::make_unique<Session>();
        session->key = key;
        session->lobby = peer.inLobby ? peer.lobby : std::string();
        session->creatorAddress = peer.address;
        session->maxPlayers = start.maxPlayers;
        session->visible = start.visible;
        session->open = start.open;
        session->createdAt = now;
        found = sessions_.emplace(key, std::move(session)).first;
    }
    Session& session = *found->second;
    if (!session.open) return refuse(net::ShutdownReason::GameClosed);
    if (int(session.players.size()) >= session.maxPlayers) return refuse(net::ShutdownReason::GameIsFull);
    if (session.nextPlayer > highestPlayerNumber) return refuse(net::ShutdownReason::GameClosed);

    peer.player = session.nextPlayer++;
    peer.session = &session;
    if (peer.inLobby) dirtyLobbies_[peer.lobbyKey()] = true;  // One member fewer to tell.
    peer.inLobby = false;
    session.players.emplace_back(peer.player, peer.id);

    msg::Joined joined{.session = session.name(),
                       .region = peer.region,
                       .local = peer.player,
                       .master = session.master(),
                       .maxPlayers = session.maxPlayers,
                       .tick = std::int32_t((now - session.createdAt) / secondsPerTick),
                       .scene = session.scene};
    for (const auto& [player, id] : session.players) joined.players.push_back(player);
    send(peer, datagram(joined));
    for (const auto& [id, object] : session.objects) send(peer, datagram(object.spawned));
    toSession(session, datagram(msg::PlayerJoined{peer.player}), &peer);
    listChanged(session);
}

void RelayCore::leave(Peer& peer) {
    peer.inLobby = false;
    Session* session = peer.session;
    if (!session) return;
    peer.session = nullptr;
    peer.pendingStates.clear();
    const std::int32_t leaving = std::exchange(peer.player, 0);
    const bool wasMaster = session->master() == leaving;
    std::erase_if(session->players, [&](const auto& entry) { return entry.first == leaving; });
    listChanged(*session);

    if (session->players.empty()) {
        if (int& made = sessionsByAddress_[session->creatorAddress]; --made <= 0) {
            sessionsByAddress_.erase(session->creatorAddress);
        }
        const SessionKey key = session->key;  // Copied: erasing destroys the session that holds it.
        sessions_.erase(key);
        return;
    }
    const std::int32_t master = session->master();
    if (wasMaster) toSession(*session, datagram(msg::MasterChanged{master}));
    for (auto it = session->objects.begin(); it != session->objects.end();) {
        msg::Spawned& object = it->second.spawned;
        if (object.inputAuthority == leaving) object.inputAuthority = 0;
        if (object.stateAuthority != leaving) {
            ++it;
        } else if (has(net::SpawnFlags(object.flags), net::SpawnFlags::MasterObject)) {
            object.stateAuthority = master;
            toSession(*session, datagram(msg::AuthorityChanged{object.id, master, object.inputAuthority}));
            ++it;
        } else {
            toSession(*session, datagram(msg::Despawned{object.id}));
            it = session->objects.erase(it);
        }
    }
    toSession(*session, datagram(msg::PlayerLeft{leaving}));
}

RelayCore::Object* RelayCore::ownObject(Peer& peer, std::uint32_t id) {
    if (!peer.session) return nullptr;
    const auto found = peer.session->objects.find(id);
    if (found == peer.session->objects.end() || found->second.spawned.stateAuthority != peer.player) {
        ++counters_.dropped;
        return nullptr;
    }
    return &found->second;
}

void RelayCore::spawn(Peer& peer, msg::Spawn spawn) {
    Session* session = peer.session;
    const auto inSession = [&](std::int32_t player) {
        return player == 0 ||
               std::ranges::any_of(session->players, [&](auto& p) { return p.first == player; });
    };
    const bool valid = session && std::int32_t(spawn.id >> playerShift) == peer.player &&
                       (spawn.id & ((1u << playerShift) - 1)) != 0 && !session->objects.contains(spawn.id) &&
                       !spawn.templateName.empty() && spawn.state.bytes.size() <= net::limits::largestState &&
                       (spawn.flags & ~std::int32_t(net::SpawnFlags::MasterObject)) == 0 &&
                       inSession(spawn.playerObjectOf);
    if (!valid) return ++counters_.dropped, void();
    const auto owned = std::ranges::count_if(session->objects, [&](const auto& entry) {
        return entry.second.spawned.stateAuthority == peer.player;
    });
    if (owned >= limits_.objectsPerPeer) return ++counters_.dropped, void();

    Object& object = session->objects[spawn.id];
    object.spawned = msg::Spawned{.id = spawn.id,
                                  .stateAuthority = peer.player,
                                  .templateName = std::move(spawn.templateName),
                                  .position = spawn.position,
                                  .rotation = spawn.rotation,
                                  .inputAuthority = spawn.inputAuthority,
                                  .flags = spawn.flags,
                                  .playerObjectOf = spawn.playerObjectOf,
                                  .state = std::move(spawn.state)};
    toSession(*session, datagram(object.spawned), &peer);
}

void RelayCore::despawn(Peer& peer, std::uint32_t id) {
    if (!ownObject(peer, id)) return;
    peer.session->objects.erase(id);
    toSession(*peer.session, datagram(msg::Despawned{id}), &peer);
}

void RelayCore::state(Peer& peer, Channel channel, msg::State update) {
    Object* object = ownObject(peer, update.id);
    if (!object) return;
    // A state keeps the size that its template gave it; an old one is stale.
    if (update.state.bytes.size() != object->spawned.state.bytes.size()) return ++counters_.dropped, void();
    if (update.tick <= object->tick) return;
    object->tick = update.tick;
    object->spawned.state = std::move(update.state);
    if (channel == Channel::Reliable) {
        const msg::StateUpdate resend{update.id, update.tick, object->spawned.state};
        return toSession(*peer.session, datagram(resend), &peer);
    }
    for (const auto& [player, id] : peer.session->players) {
        if (id == peer.id) continue;
        auto& pending = peers_.at(id)->pendingStates;
        if (std::ranges::find(pending, update.id) == pending.end()) pending.push_back(update.id);
    }
}

void RelayCore::rpc(Peer& peer, const msg::Rpc& call) {
    const auto& payload = call.payload.bytes;
    if (!peer.session || payload.size() < net::rpcHeaderSize ||
        payload.size() > net::limits::largestRpcPayload ||
        call.targets > std::uint8_t(net::RpcTargets::StateAuthority)) {
        return ++counters_.dropped, void();
    }
    net::WireReader header(payload);
    const auto found = peer.session->objects.find(header.u32());
    if (found == peer.session->objects.end()) return ++counters_.dropped, void();
    const auto forwarded = datagram(msg::RpcFrom{peer.player, call.payload});
    if (net::RpcTargets(call.targets) == net::RpcTargets::All)
        return toSession(*peer.session, forwarded, &peer);

    const std::int32_t authority = found->second.spawned.stateAuthority;
    for (const auto& [player, id] : peer.session->players) {
        if (player == authority && id != peer.id) send(*peers_.at(id), forwarded);
    }
}

void RelayCore::loadScene(Peer& peer, const msg::LoadScene& load) {
    if (!peer.session || peer.session->master() != peer.player || load.buildIndex < 0 ||
        load.buildIndex > highestSceneIndex) {
        return ++counters_.dropped, void();
    }
    peer.session->scene = load.buildIndex;
    toSession(*peer.session, datagram(msg::SceneChanged{load.buildIndex}), &peer);
}

void RelayCore::setPlayerObject(Peer& peer, const msg::SetPlayerObject& set) {
    Object* object = ownObject(peer, set.id);
    if (!object) return;
    object->spawned.playerObjectOf = set.player;
    toSession(*peer.session, datagram(msg::PlayerObject{set.player, set.id}), &peer);
}

void RelayCore::setInputAuthority(Peer& peer, const msg::SetInputAuthority& set) {
    Object* object = ownObject(peer, set.id);
    if (!object) return;
    object->spawned.inputAuthority = set.player;
    toSession(*peer.session,
              datagram(msg::AuthorityChanged{set.id, object->spawned.stateAuthority, set.player}), &peer);
}

void RelayCore::strike(Peer& peer, double now) {
    peer.strikes.push_back(now);
    while (!peer.strikes.empty() && peer.strikes.front() < now - limits_.strikeWindow)
        peer.strikes.pop_front();
    if (int(peer.strikes.size()) >= limits_.strikesToDisconnect) drop(peer.id);
}

bool RelayCore::withinRate(Peer& peer, std::size_t bytes, double now) {
    const double elapsed = std::max(0.0, now - peer.refilledAt);
    peer.refilledAt = now;
    peer.messageTokens =
        std::min(2 * limits_.messagesPerSecond, peer.messageTokens + elapsed * limits_.messagesPerSecond);
    peer.byteTokens =
        std::min(2 * limits_.bytesPerSecond, peer.byteTokens + elapsed * limits_.bytesPerSecond);
    if (peer.messageTokens < 1 || peer.byteTokens < double(bytes)) return false;
    peer.messageTokens -= 1;
    peer.byteTokens -= double(bytes);
    return true;
}

void RelayCore::toSession(Session& session, const std::vector<std::byte>& datagram, const Peer* except) {
    for (const auto& [player, id] : session.players) {
        if (except && id == except->id) continue;
        send(*peers_.at(id), datagram);
    }
}

void RelayCore::send(const Peer& peer, std::vector<std::byte> datagram, Channel channel) {
    output_.send(peer.id, channel, std::move(datagram));
}

void RelayCore::listChanged(const Session& session) {
    dirtyLobbies_[session.lobbyKey()] = true;
}

void RelayCore::sendList(const LobbyKey& lobby) {
    msg::Sessions list;
    for (const auto& [key, session] : sessions_) {
        if (session->lobbyKey() != lobby) continue;
        if (list.sessions.size() == net::limits::mostSessionsListed) break;
        list.sessions.push_back({.name = session->name(),
                                 .region = std::get<2>(key),
                                 .playerCount = int(session->players.size()),
                                 .maxPlayers = session->maxPlayers,
                                 .visible = session->visible,
                                 .open = session->open});
    }
    const auto message = datagram(list);
    for (const auto& [id, peer] : peers_) {
        if (peer->inLobby && peer->lobbyKey() == lobby) send(*peer, message);
    }
}

void RelayCore::sendStates(Peer& peer) {
    if (!peer.session) return peer.pendingStates.clear();
    net::WireWriter out(net::limits::largestPacket);
    for (const std::uint32_t id : std::exchange(peer.pendingStates, {})) {
        const auto found = peer.session->objects.find(id);
        if (found == peer.session->objects.end()) continue;
        const Object& object = found->second;
        net::WireWriter one(net::limits::largestPacket);
        net::append(one, msg::StateUpdate{id, object.tick, object.spawned.state});
        if (out.size() + one.size() > net::limits::largestPacket) {
            send(peer, out.take(), Channel::Unreliable);
            out = net::WireWriter(net::limits::largestPacket);
        }
        out.bytes(one.data());
    }
    if (out.size() > 0) send(peer, out.take(), Channel::Unreliable);
}

void RelayCore::advance(double now, bool force) {
    // Each peer has its own moment in the interval, from when it connected, so that the relay's datagrams
    // go out spread over it rather than all at once.
    for (const auto& [id, peer] : peers_) {
        if (peer->pendingStates.empty() || (!force && now - peer->statesSentAt < limits_.stateInterval))
            continue;
        peer->statesSentAt += limits_.stateInterval *
                              std::max(1.0, std::floor((now - peer->statesSentAt) / limits_.stateInterval));
        sendStates(*peer);
    }
    if (force || now - lastLists_ >= limits_.listInterval) {
        lastLists_ = now;
        for (const auto& [lobby, dirty] : std::exchange(dirtyLobbies_, {})) sendList(lobby);
    }
}

void RelayCore::drop(PeerId id) {
    if (!peers_.contains(id)) return;
    ++counters_.disconnected;
    output_.disconnect(id);
    disconnected(id, 0);
}

}  // namespace cs::server
