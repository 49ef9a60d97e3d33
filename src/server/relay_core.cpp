/*
 * Keeps the whole state of the room relay in memory, with no socket, thread or clock of its own:
 * the caller passes in connections, datagrams and the time, and answers leave through `output_`. A
 * datagram is split into messages, each is charged against its peer's rate, and `handle` gives it
 * to the method that changes the peer, session or object. Most changes are told to the session at
 * once, but object states and lobby lists are only marked as pending. `advance` sends those when
 * they are due, so the caller has to keep calling it, at the latest at `nextDue`. A bad message
 * may destroy its peer on the spot, so a `Peer&` may be dead after `strike`, `drop` or `handle`.
 */
#include "server/relay_core.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <utility>

namespace cs::server {

namespace msg = net::message;
using net::Channel;
using net::MessageKind;

namespace {

// An object id holds its maker's player number in the bits above `objectIdShift`, so a number must
// fit in what is left of 32 bits. Were the shift 20, 12 bits would be left and the highest number
// would be 4095.
constexpr std::int32_t highestPlayerNumber = (1 << (32 - net::objectIdShift)) - 1;
constexpr int highestSceneIndex = 10'000;
constexpr double secondsPerTick = 0.02;

template <class Message>
std::vector<std::byte> datagram(const Message& message) {
    return net::packet(message);
}

}  // namespace

// A networked object as the relay remembers it. The bytes of its state live in `state` alone, and
// `spawned.state` stays empty, so the two cannot drift apart.
struct RelayCore::Object {
    msg::Spawned spawned;  ///< As late joiners learn of it, but for its state.
    net::StampedState state;

    // Joins the description and the current bytes into the message that tells a player of the
    // object, both when it is spawned and when somebody joins later.
    msg::Spawned withState() const {
        msg::Spawned whole = spawned;
        whole.state.bytes = state.bytes();
        return whole;
    }
};

// One room. `sessions_` owns it, and the peers in it point to it; it is erased when its last
// player leaves, so no peer is left with a dangling pointer.
struct RelayCore::Session {
    SessionKey key;
    std::string creatorAddress;
    int maxPlayers = 0;
    bool visible = true, open = true;
    double createdAt = 0;
    // Only ever counts up, so a number is not given twice in one session and the ids of a departed
    // player's objects cannot collide with those of a newcomer.
    std::int32_t nextPlayer = 1;
    std::vector<std::pair<std::int32_t, PeerId>> players;  ///< In the order in which they joined.
    std::map<std::uint32_t, Object> objects;
    std::int32_t scene = -1;
    double nextFlush = 0;  ///< When the state gathered for its players goes out.

    const std::string& name() const { return std::get<4>(key); }
    // The first four parts of the session's key, which are the same four, in the same order, as
    // `Peer::lobbyKey` gives. The two must match for a lobby's members to be sent its sessions.
    LobbyKey lobbyKey() const {
        return {std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key)};
    }
    // The player who has been in the session longest, or 0 if there is none. With players 2, 3 and
    // 5 the master is 2, and once 2 leaves it is 3; this holds only while `players` keeps its
    // order of joining.
    std::int32_t master() const { return players.empty() ? 0 : players.front().first; }
};

// One connection, from `connected` until `disconnected`. It starts unwelcomed, and `hello` fills
// in the application, version and region that decide which lobbies and sessions it can reach.
struct RelayCore::Peer {
    PeerId id = 0;
    std::string address;
    bool welcomed = false;
    std::string appId, appVersion, region;
    bool inLobby = false;
    std::string lobby;
    // Not owned. It is set together with `player`, which is 0 outside a session, and `leave`
    // clears both.
    Session* session = nullptr;
    std::int32_t player = 0;
    double messageTokens = 0, byteTokens = 0, refilledAt = 0;
    // The times of recent strikes, oldest first.
    std::deque<double> strikes;

    /// The words of an object's state that are to go to this peer.
    struct Pending {
        // Only which words are owed is kept here, not their values. These are read from the object
        // when the datagram is made, so several updates between two flushes shrink to the latest
        // value of each word.
        std::uint32_t id = 0;
        net::WordMask unreliable, reliable;
    };
    std::vector<Pending> pending;
    // When the first state since the last sending came in. It means something only while `pending`
    // is not empty.
    double pendingSince = 0;
    /// Its own latest state: its tick, and how early it came before the session's flush.
    std::int32_t reportTick = 0;
    double reportEarly = 0;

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

// A new peer starts with full buckets, two seconds' worth of its rates, so the burst of messages
// at the start of a game is not held against it.
void RelayCore::connected(PeerId id, std::string address, double now) {
    auto peer = std::make_unique<Peer>();
    peer->id = id;
    peer->address = std::move(address);
    peer->messageTokens = 2 * limits_.messagesPerSecond;
    peer->byteTokens = 2 * limits_.bytesPerSecond;
    peer->refilledAt = now;
    peers_[id] = std::move(peer);
}

// Leaves the session before the peer is erased, since the others look up every player of a session
// with `peers_.at`, which throws for an id that is gone. An unknown id is ignored.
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
    // The whole datagram is split before any message is acted on, so one with broken framing
    // changes nothing and costs a single strike, however many good messages came before the break.
    std::vector<std::pair<MessageKind, std::span<const std::byte>>> messages;
    if (!net::forEachMessage(data, [&](MessageKind kind, auto body) { messages.emplace_back(kind, body); })) {
        ++counters_.dropped;
        return strike(peer, now);
    }
    for (const auto& [kind, body] : messages) {
        // A message may end the peer: it is looked up again each time.
        if (!peers_.contains(id)) return;
        // Each message pays for its body and 3 bytes more, so even an empty one uses up some of
        // the byte rate. One over the rate is skipped with a strike, but those after it still get
        // their chance.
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
    // For a message that cannot be read or has no place here: it earns a strike, unlike one that
    // reads well but does not suit the present state, which the handlers only count as dropped.
    // The strike may destroy `peer`, so callers return at once.
    const auto malformed = [&] {
        ++counters_.dropped;
        strike(peer, now);
    };
    // Reads the body as `Message` and hands it on, or counts it against the peer.
    const auto as = [&]<class Message>(Message message, auto&& act) {
        if (!net::read(body, message)) return malformed();
        act(std::move(message));
    };

    // Answered even before the Hello, and on the channel that the ping came by, so that the round
    // trip is measured on that same channel.
    if (kind == MessageKind::Ping)
        return as(msg::Ping{},
                  [&](msg::Ping ping) { send(peer, datagram(msg::Pong{ping.sequence}), channel); });
    if (kind == MessageKind::Hello) return as(msg::Hello{}, [&](const msg::Hello& h) { hello(peer, h); });
    // From here on the peer has an application, version and region, which the handlers below build
    // their keys from without checking again.
    if (!peer.welcomed) return malformed();

    switch (kind) {
        case MessageKind::JoinLobby: return as(msg::JoinLobby{}, [&](auto m) { joinLobby(peer, m); });
        case MessageKind::StartGame: return as(msg::StartGame{}, [&](auto m) { startGame(peer, m, now); });
        case MessageKind::Leave: return as(msg::Leave{}, [&](auto) { leave(peer); });
        case MessageKind::Spawn: return as(msg::Spawn{}, [&](auto m) { spawn(peer, std::move(m)); });
        case MessageKind::Despawn: return as(msg::Despawn{}, [&](auto m) { despawn(peer, m.id); });
        case MessageKind::State:
            return as(msg::State{}, [&](auto m) { state(peer, channel, std::move(m), now); });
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
    // The comma with `void()` lets a function that returns nothing count the drop and return in
    // one statement. A second Hello must not get through, since it could change the keys of a peer
    // that is already in a lobby or session.
    if (peer.welcomed) return ++counters_.dropped, void();
    if (hello.protocol != net::protocolVersion) {
        // The refusal is queued before `drop`, because the output forgets the peer when it
        // disconnects it. `peer` is destroyed by then, hence the immediate return.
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

// Only for a peer outside a session. Marking the lobby makes the next round of lists go out, which
// is how the newcomer gets its first one.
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
    // A peer has to leave its session before it starts another, so `peer.session` never has to be
    // swapped here.
    if (peer.session || start.session.empty() || start.maxPlayers < 1 ||
        start.maxPlayers > net::limits::mostPlayers) {
        ++counters_.dropped;
        return refuse(net::ShutdownReason::InvalidArguments);
    }
    // A session belongs to the lobby of whoever makes it, and only those in that lobby find it by name.
    const SessionKey key{peer.appId, peer.appVersion, peer.region, peer.inLobby ? peer.lobby : std::string(),
                         start.session};
    auto found = sessions_.find(key);
    // The first to ask for a name makes the session, and its size, visibility and openness come
    // from that request. Whoever comes later joins it as it is, and the values in their own
    // request change nothing.
    if (found == sessions_.end()) {
        // The count goes with the address that made the session, not with who is in it now. It
        // goes down only when the session ends, so a maker that leaves while others play on still
        // has it on its account.
        int& made = sessionsByAddress_[peer.address];
        if (made >= limits_.sessionsPerAddress) return refuse(net::ShutdownReason::TooManyRequests);
        ++made;
        auto session = std::make_unique<Session>();
        session->key = key;
        session->creatorAddress = peer.address;
        session->maxPlayers = start.maxPlayers;
        session->visible = start.visible;
        session->open = start.open;
        session->createdAt = now;
        session->nextFlush = now + limits_.stateInterval;
        // Without this, `nextDue` could name a later moment, or none at all if this is the only
        // session, and the first flush would be missed.
        earliestFlush_ = std::min(earliestFlush_, session->nextFlush);
        found = sessions_.emplace(key, std::move(session)).first;
    }
    Session& session = *found->second;
    if (!session.open) return refuse(net::ShutdownReason::GameClosed);
    if (int(session.players.size()) >= session.maxPlayers) return refuse(net::ShutdownReason::GameIsFull);
    // Numbers are not reused, so a session that has handed out all of them takes nobody else, even
    // if most players have left.
    if (session.nextPlayer > highestPlayerNumber) return refuse(net::ShutdownReason::GameClosed);

    peer.player = session.nextPlayer++;
    peer.session = &session;
    if (peer.inLobby) dirtyLobbies_[peer.lobbyKey()] = true;  // One member fewer to tell.
    peer.inLobby = false;
    // Must come before the `Joined` message is made: its list of players then includes the
    // newcomer, and the first player of a session is named as its own master.
    session.players.emplace_back(peer.player, peer.id);

    // The tick is the session's age in steps of 0.02 s: joining 1.5 s after it was made gives tick
    // 75.
    msg::Joined joined{.session = session.name(),
                       .region = peer.region,
                       .local = peer.player,
                       .master = session.master(),
                       .maxPlayers = session.maxPlayers,
                       .tick = std::int32_t((now - session.createdAt) / secondsPerTick),
                       .scene = session.scene};
    for (const auto& [player, id] : session.players) joined.players.push_back(player);
    send(peer, datagram(joined));
    // The newcomer gets each object whole, as it is now, so nothing older has to be pending for
    // it. This follows `Joined`, which tells it what session the objects are in.
    for (const auto& [id, object] : session.objects) send(peer, datagram(object.withState()));
    toSession(session, datagram(msg::PlayerJoined{peer.player}), &peer);
    listChanged(session);
}

// Serves a leave message and a lost connection alike. Without a session it only takes the peer out
// of its lobby.
void RelayCore::leave(Peer& peer) {
    peer.inLobby = false;
    Session* session = peer.session;
    if (!session) return;
    peer.session = nullptr;
    // What was gathered belongs to the old session and must not be sent in the next one. Its entry
    // in `holds_` may stay, since it will find nothing pending.
    peer.pending.clear();
    peer.reportTick = 0;
    const std::int32_t leaving = std::exchange(peer.player, 0);
    // Has to be asked before the player is removed, as the master is simply whoever stands first.
    const bool wasMaster = session->master() == leaving;
    std::erase_if(session->players, [&](const auto& entry) { return entry.first == leaving; });
    // Needs the session alive, so it comes before the erasing below; the lobby then hears of the
    // smaller count, or of the session's end.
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
    // The others learn of the new master before any object is handed to it.
    if (wasMaster) toSession(*session, datagram(msg::MasterChanged{master}));
    for (auto it = session->objects.begin(); it != session->objects.end();) {
        msg::Spawned& object = it->second.spawned;
        // Cleared first, so that the `AuthorityChanged` message below already carries 0 if the
        // leaving player had the input too.
        if (object.inputAuthority == leaving) object.inputAuthority = 0;
        // The leaving player's own objects go with it, except those flagged as master objects,
        // which pass to the new master. Objects of other players stay.
        if (object.stateAuthority != leaving) {
            ++it;
        } else if (has(net::SpawnFlags(object.flags), net::SpawnFlags::MasterObject)) {
            object.stateAuthority = master;
            it->second.state.restamp();  // The new authority counts its ticks its own way.
            toSession(*session, datagram(msg::AuthorityChanged{object.id, master, object.inputAuthority}));
            ++it;
        } else {
            toSession(*session, datagram(msg::Despawned{object.id}));
            it = session->objects.erase(it);
        }
    }
    toSession(*session, datagram(msg::PlayerLeft{leaving}));
}

// The gate for changes to an object: only its state authority gets it, and anybody else gets null.
// Outside a session it returns null without counting a drop.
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
    // The order matters: `session` is tested first, and the tests after it rely on it. The id must
    // carry the sender's own player number and a nonzero rest, so two players cannot pick the same
    // id. Were the shift 20, player 3 could use 0x300001 to 0x3FFFFF.
    const bool valid =
        session && std::int32_t(spawn.id >> net::objectIdShift) == peer.player &&
        (spawn.id & ((1u << net::objectIdShift) - 1)) != 0 && !session->objects.contains(spawn.id) &&
        !spawn.templateName.empty() && spawn.state.bytes.size() <= net::limits::largestState &&
        spawn.state.bytes.size() % net::stateWordSize == 0 &&
        (spawn.flags & ~std::int32_t(net::SpawnFlags::MasterObject)) == 0 && inSession(spawn.playerObjectOf);
    if (!valid) return ++counters_.dropped, void();
    // Counts by state authority, not by the number in the id, so objects that a master has
    // inherited use up its allowance too.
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
                                  .state = {}};
    object.state = net::StampedState(std::move(spawn.state.bytes));
    toSession(*session, datagram(object.withState()), &peer);
}

// The object may still be pending for other players; `sendStates` passes over ids that it no
// longer finds.
void RelayCore::despawn(Peer& peer, std::uint32_t id) {
    if (!ownObject(peer, id)) return;
    peer.session->objects.erase(id);
    toSession(*peer.session, datagram(msg::Despawned{id}), &peer);
}

// Merges the change into the relay's copy and notes which words each other player is owed. Nothing
// is sent here: the words wait for the session's flush or for `longestHold`, whichever comes
// first.
void RelayCore::state(Peer& peer, Channel channel, const msg::State& update, double now) {
    Object* object = ownObject(peer, update.id);
    if (!object) return;
    // A state keeps the size that its template gave it.
    if (!net::fits(update.changes, object->state.size())) return ++counters_.dropped, void();
    Session& session = *peer.session;
    if (channel == Channel::Unreliable) {
        peer.reportTick = update.tick;
        // With the flush due at 5.00, a state that comes at 4.97 is 0.03 s early; one that comes
        // after the due moment counts as 0.
        peer.reportEarly = std::clamp(session.nextFlush - now, 0.0, limits_.stateInterval);
    }
    // Words older than those that it has are stale; the rest go on to everybody else.
    const net::WordMask words = object->state.merge(update.changes, update.tick);
    if (words.none()) return;
    for (const auto& [player, id] : session.players) {
        if (id == peer.id) continue;
        Peer& other = *peers_.at(id);
        // Only the first state since the last sending starts a hold. Later ones join it, so that a
        // steady stream cannot push the deadline back.
        if (other.pending.empty()) {
            other.pendingSince = now;
            holds_.emplace_back(now + limits_.longestHold, id);
        }
        auto found = std::ranges::find(other.pending, update.id, &Peer::Pending::id);
        if (found == other.pending.end()) found = other.pending.insert(found, {.id = update.id});
        (channel == Channel::Reliable ? found->reliable : found->unreliable) |= words;
    }
}

void RelayCore::rpc(Peer& peer, const msg::Rpc& call) {
    const auto& payload = call.payload.bytes;
    // The size is checked before the reader takes the object's id from the start of the payload.
    // Targets past the last known one are refused, so that the cast below gives a known value.
    if (!peer.session || payload.size() < net::rpcHeaderSize ||
        payload.size() > net::limits::largestRpcPayload ||
        call.targets > std::uint8_t(net::RpcTargets::StateAuthority)) {
        return ++counters_.dropped, void();
    }
    net::WireReader header(payload);
    const auto found = peer.session->objects.find(header.u32());
    if (found == peer.session->objects.end()) return ++counters_.dropped, void();
    // The sender's number comes from the relay's own record, not from anything in the message.
    const auto forwarded = datagram(msg::RpcFrom{peer.player, call.payload});
    if (net::RpcTargets(call.targets) == net::RpcTargets::All)
        return toSession(*peer.session, forwarded, &peer);

    // Goes to one player at most, and to none if the caller is itself the authority.
    const std::int32_t authority = found->second.spawned.stateAuthority;
    for (const auto& [player, id] : peer.session->players) {
        if (player == authority && id != peer.id) send(*peers_.at(id), forwarded);
    }
}

// Only the master may change the scene. It is kept as well as passed on, because `Joined` tells it
// to those who come later.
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
    // Kept in the object so that late joiners see it in `Spawned`. The message carries both
    // authorities, so the unchanged state authority is sent along.
    object->spawned.inputAuthority = set.player;
    toSession(*peer.session,
              datagram(msg::AuthorityChanged{set.id, object->spawned.stateAuthority, set.player}), &peer);
}

// Drops the peer once enough strikes fall within the window. With a window of 10 s and a limit of
// 3, strikes at 0, 6 and 10 end it, while at 0, 6 and 11 the first has expired and two remain.
// `peer` may be gone on return.
void RelayCore::strike(Peer& peer, double now) {
    peer.strikes.push_back(now);
    while (!peer.strikes.empty() && peer.strikes.front() < now - limits_.strikeWindow)
        peer.strikes.pop_front();
    if (int(peer.strikes.size()) >= limits_.strikesToDisconnect) drop(peer.id);
}

// Two buckets that refill with time and hold at most two seconds' worth. At 50 messages a second,
// a peer may send 100 at once, and a tenth of a second later it has 5 more. Both are checked
// before either is charged, so a refused message costs no tokens.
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

// Every recipient gets a copy of its own, since `send` takes the bytes by value. `except` is
// usually the peer whose act this is, which knows of it already.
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

// The list is built and encoded once for the lobby, then sent to each member. It stops at
// `mostSessionsListed`, so a crowded lobby gets only part of its sessions.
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
    if (!peer.session) return peer.pending.clear();
    // Each object's words go as one record for each tick that they are of: nearly always one.
    std::vector<net::StateRecord> reliable, unreliable;
    const auto records = [](std::uint32_t id, const net::StampedState& state, const net::WordMask& words,
                            std::vector<net::StateRecord>& into) {
        for (const auto& [tick, ofTick] : state.byTick(words))
            into.push_back({.id = id, .tick = tick, .changes = net::gather(state.bytes(), ofTick)});
    };
    // The pending list is taken out before the work, so the peer is ready to gather afresh.
    for (const Peer::Pending& pending : std::exchange(peer.pending, {})) {
        const auto found = peer.session->objects.find(pending.id);
        if (found == peer.session->objects.end()) continue;
        const net::StampedState& state = found->second.state;
        records(pending.id, state, pending.reliable, reliable);
        // A word owed both ways goes only by the reliable channel. Its value is the latest one
        // anyway, so a second copy would add nothing.
        records(pending.id, state, pending.unreliable & ~pending.reliable, unreliable);
    }
    sendRecords(peer, Channel::Reliable, std::move(reliable));
    sendRecords(peer, Channel::Unreliable, std::move(unreliable));
}

// Packs records into as few datagrams as their order allows, reckoning each at its largest
// encoding so that the estimate does not fall short of the real size.
void RelayCore::sendRecords(Peer& peer, Channel channel, std::vector<net::StateRecord> records) {
    // A peer hears once how early its own latest state came, in whichever datagram goes first.
    constexpr std::size_t header = 3 + 4 + 4 + 2;
    msg::StateUpdates updates;
    std::size_t size = header;
    const auto flush = [&] {
        // Returning here keeps empty datagrams from going out, and saves the report for one that
        // does.
        if (updates.records.empty()) return;
        // Tick 0 stands for no report. The exchange clears it, so the same report is not sent
        // twice.
        if (peer.reportTick != 0) {
            updates.yourTick = std::exchange(peer.reportTick, 0);
            // In microseconds, capped to fit 16 bits: 0.03125 s goes as 31250, and 0.25 s as
            // 65535.
            updates.earlyBy = std::uint16_t(std::min(peer.reportEarly * 1e6, 65535.0));
        }
        send(peer, datagram(updates), channel);
        updates = {};
        size = header;
    };
    for (net::StateRecord& record : records) {
        const std::size_t more = net::largestEncoding(record);
        if (size + more > net::limits::largestPacket) flush();
        size += more;
        updates.records.push_back(std::move(record));
    }
    flush();
}

void RelayCore::flushIfDue(Session& session, double now, bool force) {
    // The next moment moves on in whole intervals from the old one rather than from `now`, so a
    // late call does not shift the session's rhythm. With an interval of 0.05 and a flush due at
    // 1.00, a call at 1.12 sets the next to 1.15.
    if (force || now >= session.nextFlush) {
        while (session.nextFlush <= now) session.nextFlush += limits_.stateInterval;
        for (const auto& [player, id] : session.players) {
            if (Peer& peer = *peers_.at(id); !peer.pending.empty()) sendStates(peer);
        }
    }
    earliestFlush_ = std::min(earliestFlush_, session.nextFlush);
}

void RelayCore::advance(double now, bool force) {
    // Each session flushes what it has gathered for its players at its own moments, which the sessions'
    // births spread over the interval; a state that comes early waits no longer than `longestHold`.
    if (force || now >= earliestFlush_) {
        // Starts from infinity, and each session then lowers it to its own next moment, so one
        // pass finds the new earliest. With no sessions it stays infinite.
        earliestFlush_ = std::numeric_limits<double>::infinity();
        for (const auto& [key, session] : sessions_) flushIfDue(*session, now, force);
    }
    // A peer's hold is queued when its first state comes, so the queue runs in the order of the deadlines.
    // One whose states have gone out since finds nothing due.
    while (!holds_.empty() && holds_.front().first <= now) {
        const auto found = peers_.find(holds_.front().second);
        holds_.pop_front();
        if (found == peers_.end()) continue;
        Peer& peer = *found->second;
        // Say the hold is 0.010 s. A state at 1.000 queues 1.010, a flush at 1.004 sends it, and
        // another state at 1.006 queues 1.016. At 1.010 the old entry finds states pending, but
        // only since 1.006, and leaves them for their own deadline.
        if (!peer.pending.empty() && peer.pendingSince + limits_.longestHold <= now) sendStates(peer);
    }
    if (force || now - lastLists_ >= limits_.listInterval) {
        lastLists_ = now;
        // Ten changes to a lobby within one interval make one list, not ten. The marks are taken
        // out first, so the map is empty again for the next round.
        for (const auto& [lobby, dirty] : std::exchange(dirtyLobbies_, {})) sendList(lobby);
    }
}

// The earliest moment at which `advance` has something to do, or infinity if nothing waits. It may
// come too early, as when the session that set `earliestFlush_` has ended; the call then only
// works out the moment anew.
double RelayCore::nextDue() const {
    double due =
        dirtyLobbies_.empty() ? std::numeric_limits<double>::infinity() : lastLists_ + limits_.listInterval;
    if (!holds_.empty()) due = std::min(due, holds_.front().first);
    return std::min(due, earliestFlush_);
}

// The output is told first, and the core then clears up after the peer itself rather than wait for
// the connection's end to be reported. A second drop of the same id does nothing.
void RelayCore::drop(PeerId id) {
    if (!peers_.contains(id)) return;
    ++counters_.disconnected;
    output_.disconnect(id);
    disconnected(id, 0);
}

}  // namespace cs::server
