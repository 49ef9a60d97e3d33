/*
 * Runs one peer's part in a session: it links to a relay, starts or joins a session there, mirrors
 * its networked objects and reports events to listeners. The runner's state lives in Session.
 * Incoming data passes from poll through arrived and handle to the method for its message; step
 * advances the tick, and flush sends changed state. Starting a game or joining a lobby is a task
 * that waits on a Pending, which message handlers, failures or a shutdown finish. Callbacks may
 * stop the runner, so several steps test its state again after one.
 */
#include "platform/net/runner.h"

#include <algorithm>
#include <limits>
#include <map>

#include "platform/core/clock.h"
#include "platform/engine.h"
#include "platform/net/messages.h"
#include "platform/net/net_object.h"
#include "platform/net/network.h"
#include "platform/net/state_pacer.h"
#include "platform/scene/scene.h"

namespace cs::net {

namespace msg = message;

namespace {

// An object's id holds the player's number above the shift and a counter below it, and this is the
// largest counter that fits. A shift of 4, for example, would leave 1 to 15.
constexpr std::uint32_t mostObjectsOfOnePlayer = (1u << objectIdShift) - 1;
/// Bytes of a datagram from the relay: a full session list is the largest.
constexpr std::size_t largestArrival = 16 * 1024;

std::string lowered(std::string text) {
    // The cast is needed because std::tolower is undefined for a negative char.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

/// What an operation under way will give. The runner fills it in; the task that awaits it holds it, and
/// never the runner, which may be gone by the time the task resumes.
template <class Result>
struct Pending {
    std::optional<Result> result;
    // The first result stands and later ones are ignored, so a shutdown can finish a start as
    // cancelled without undoing one that has already succeeded.
    void finish(Result value) {
        if (!result) result = value;
    }
};

/// Waits until `pending` is finished.
template <class Result>
Task<Result> await(std::shared_ptr<Pending<Result>> pending) {
    // The raw pointer stays valid because `pending`, a parameter kept in the suspended task, holds
    // the result meanwhile.
    Wait finished = waitUntil([seen = pending.get()] { return seen->result.has_value(); });
    co_await finished;
    co_return *pending->result;
}

}  // namespace

// The link and the session have separate states. The link goes from None through Connecting to
// Welcomed, while `running` turns true in joined and false in reset. After a loss the runner is
// therefore still running, without a link, until its shutdown.
struct NetRunner::Session {
    enum class LinkState { None, Connecting, Welcomed };

    struct Listener {
        RunnerCallbacks* callbacks;
        Ref<Component> component;  ///< Empty for a listener that is no component.
        // Tells a plain listener from a component that is gone, since `component` is empty for
        // both.
        bool isComponent;
    };

    explicit Session(NetRunner& runner) : runner(runner) {}

    NetRunner& runner;
    Network* network = nullptr;

    // The link to the relay.
    std::unique_ptr<Link> link;
    LinkState linkState = LinkState::None;
    RelayAddress relay;
    AppSettings settings;
    std::string region;
    double connectDeadline = 0;
    // Belongs to one link: connect makes a new one with each link it opens. When a link is reused
    // the old one stays, so a second operation on a welcomed link finds Ok at once.
    std::shared_ptr<Pending<ShutdownReason>> welcome;

    // Operations under way.
    std::shared_ptr<Pending<StartResult>> start;
    std::shared_ptr<Pending<LobbyResult>> lobby;

    // The session.
    bool running = false;
    bool inLobby = false;
    // Set by end, and cleared by shutdown after its callbacks. While it is set, a further shutdown
    // does nothing.
    bool shuttingDown = false;
    std::string name;
    PlayerRef local, master;
    std::vector<PlayerRef> players;
    std::vector<SessionInfo> sessions;
    std::map<std::uint32_t, Ref<NetObject>> objects;
    // Holds ids rather than objects, so an entry may arrive before its object does; playerObject
    // gives null until then.
    std::map<PlayerRef, std::uint32_t> playerObjects;
    // Counts over the runner's whole life, since reset leaves it alone. The limit on spawns
    // therefore spans sessions too.
    std::uint32_t spawnedCount = 0;
    int tick = 0;
    int scene = -1;
    // Shared with the operations that NetRunner::loadScene hands out; turns true when the scene
    // has loaded.
    std::shared_ptr<bool> sceneLoaded;
    // Tells a load made for the session from one that the game makes by itself.
    bool loadingScene = false;
    StatePacer pacer;

    std::vector<Listener> listeners;

    Log& log() const { return runner.log(); }

    /// Calls `call(callbacks)` on every live listener, each as a callback of its own.
    template <class Call>
    void tell(Call&& call) {
        // The copy lets a callback add or remove listeners. One added now waits for the next
        // event, and one removed now may still be called for this one.
        const std::vector<Listener> now = listeners;
        for (const Listener& listener : now) {
            if (listener.isComponent && !listener.component) continue;
            runner.guarded([&] { call(*listener.callbacks); });
        }
    }

    // Callbacks come first, then the components on the runner's own object that listen for joins.
    // A component that is both hears of the player twice, once through each interface.
    void tellJoined(PlayerRef player) {
        tell([&](RunnerCallbacks& callbacks) { callbacks.onPlayerJoined(runner, player); });
        for (const auto& component : runner.object().components()) {
            if (auto* listener = dynamic_cast<PlayerJoinedListener*>(component.get())) {
                runner.guarded([&] { listener->playerJoined(player); });
            }
        }
    }

    void send(Channel channel, const std::vector<std::byte>& datagram) {
        // Before the welcome, messages are dropped without a word. That is why poll hands Hello to
        // the link directly.
        if (link && linkState == LinkState::Welcomed) link->send(channel, datagram);
    }
    template <class Message>
    void send(const Message& message, Channel channel = Channel::Reliable) {
        send(channel, packet(message));
    }

    // The link.

    /// Opens a link to the region's relay unless one is open there with the same settings.
    bool connect(const AppSettings& wanted, const std::string& wantedRegion) {
        const RelayAddress address = network->relayFor(wantedRegion);
        // The relay learns the app, its version and the region from Hello, which goes out once a
        // link connects, so a change in one of them needs a new link.
        if (link &&
            (address.host != relay.host || address.port != relay.port || wanted.appId != settings.appId ||
             wanted.appVersion != settings.appVersion || wantedRegion != region)) {
            closeLink();
        }
        settings = wanted;
        region = wantedRegion;
        // The open link is kept, whether it is welcomed or still connecting, and so are its
        // deadline and `welcome`.
        if (link) return true;
        relay = address;
        if (address.host.empty()) {
            log().warning("There is no relay for the region {}", wantedRegion);
            return false;
        }
        // A factory may fail by throwing or by returning null, and both end as a refused connect.
        try {
            link = network->open(address);
        } catch (const std::exception& error) {
            log().warning("No link to the relay at {}: {}", address.text(), error.what());
        }
        if (!link) return false;
        linkState = LinkState::Connecting;
        connectDeadline = wallSeconds() + network->connectTimeout;
        welcome = std::make_shared<Pending<ShutdownReason>>();
        return true;
    }

    void closeLink() {
        if (link) {
            // Leave has to be queued before the flush and flushed before the close, or the relay
            // would not get it. On a link not yet welcomed, send drops it.
            send(msg::Leave{});
            link->flush();
            link->close();
        }
        link.reset();
        linkState = LinkState::None;
        inLobby = false;
        // Frees a task that still waits for this link's welcome. If the welcome has come already,
        // this changes nothing.
        if (welcome) welcome->finish(ShutdownReason::OperationCanceled);
    }

    void poll() {
        if (!link) return;
        if (linkState == LinkState::Connecting && wallSeconds() > connectDeadline) {
            return connectFailed(ShutdownReason::ConnectionTimeout);
        }
        std::vector<LinkEvent> events;
        link->poll(events);
        for (LinkEvent& event : events) {
            // A callback run for an earlier event may have shut the runner down; the events left
            // over are then dropped.
            if (!link) return;
            switch (event.kind) {
                case LinkEvent::Kind::Connected:
                    link->send(Channel::Reliable, packet(msg::Hello{.appId = settings.appId,
                                                                    .appVersion = settings.appVersion,
                                                                    .region = region}));
                    break;
                case LinkEvent::Kind::Received: arrived(event.bytes); break;
                case LinkEvent::Kind::Disconnected:
                    // A hang-up before the welcome counts as a refused connection, a later one as
                    // a loss.
                    if (linkState == LinkState::Connecting)
                        return connectFailed(ShutdownReason::ConnectionRefused);
                    return lost();
            }
        }
    }

    // The link is dropped and `welcome` finished before the listeners hear of it, so they find the
    // runner unconnected. `start` is not touched here: startGame sees the reason in `welcome` when
    // it resumes, and finishes it.
    void connectFailed(ShutdownReason reason) {
        const std::string address = relay.text();
        log().warning("The relay at {} cannot be reached: {}", address, nameOf(reason));
        link->close();
        link.reset();
        linkState = LinkState::None;
        if (welcome) welcome->finish(reason);
        tell([&](RunnerCallbacks& callbacks) { callbacks.onConnectFailed(runner, address, reason); });
    }

    /// The relay hung up, or fell silent.
    void lost() {
        link.reset();
        linkState = LinkState::None;
        inLobby = false;
        if (welcome) welcome->finish(ShutdownReason::ConnectionLost);
        // This ends operations that are still waiting; those with a result keep it.
        if (start) start->finish({false, ShutdownReason::ConnectionLost});
        if (lobby) lobby->finish({false, ShutdownReason::ConnectionLost});
        // Without a session there is no shutdown and no callback: the finished operations carry
        // the news.
        if (!running) return;
        log().warning("Lost the relay at {}", relay.text());
        tell([&](RunnerCallbacks& callbacks) {
            callbacks.onDisconnectedFromServer(runner, ShutdownReason::ConnectionLost);
        });
        // The test is repeated because a listener may just have shut the runner down.
        if (running && !shuttingDown) runner.shutdown(false, ShutdownReason::ConnectionLost);
    }

    // What the relay says.

    void arrived(std::span<const std::byte> datagram) {
        // The size is tested first, so an oversized datagram is dropped before a message in it is
        // handled.
        if (datagram.size() > largestArrival ||
            !forEachMessage(datagram, [&](MessageKind kind, auto body) { handle(kind, body); })) {
            log().warning("Dropped a malformed datagram from the relay");
        }
    }

    void handle(MessageKind kind, std::span<const std::byte> body) {
        // Reads the body as `Message` and acts on it, or says why not.
        const auto as = [&]<class Message>(Message message, auto&& act) {
            if (!read(body, message)) {
                return log().warning("Dropped a malformed message of kind {} from the relay", int(kind));
            }
            act(std::move(message));
        };
        // An earlier message of the same datagram may have led to a shutdown, which closes the
        // link.
        if (!link) return;
        switch (kind) {
            case MessageKind::Welcome: return as(msg::Welcome{}, [&](auto) { welcomed(); });
            case MessageKind::Refused:
                // Larger numbers are cut to 10 before they become a ShutdownReason: 200 is
                // reported as 10.
                return as(msg::Refused{},
                          [&](auto m) { refused(ShutdownReason(std::min<int>(m.reason, 10))); });
            case MessageKind::LobbyJoined: return as(msg::LobbyJoined{}, [&](auto) { lobbyJoined(); });
            case MessageKind::SessionList: return as(msg::Sessions{}, [&](auto m) { listed(std::move(m)); });
            case MessageKind::Joined: return as(msg::Joined{}, [&](const auto& m) { joined(m); });
            case MessageKind::PlayerJoined:
                return as(msg::PlayerJoined{}, [&](auto m) { playerJoined(m.player); });
            case MessageKind::PlayerLeft: return as(msg::PlayerLeft{}, [&](auto m) { playerLeft(m.player); });
            case MessageKind::MasterChanged:
                return as(msg::MasterChanged{}, [&](auto m) { master = PlayerRef::fromNumber(m.player); });
            case MessageKind::Spawned: return as(msg::Spawned{}, [&](auto m) { spawned(std::move(m)); });
            case MessageKind::Despawned: return as(msg::Despawned{}, [&](auto m) { despawned(m.id); });
            case MessageKind::AuthorityChanged:
                return as(msg::AuthorityChanged{}, [&](auto m) { authorityChanged(m); });
            case MessageKind::StateUpdates: return as(msg::StateUpdates{}, [&](auto m) { statesArrived(m); });
            case MessageKind::RpcFrom: return as(msg::RpcFrom{}, [&](auto m) { called(m); });
            case MessageKind::SceneChanged:
                // The relay names the scene, but this peer loads it only if it is among its own
                // `sessionScenes`.
                return as(msg::SceneChanged{}, [&](auto m) {
                    if (running && mayLoad(m.buildIndex)) loadScene(m.buildIndex);
                });
            case MessageKind::PlayerObject:
                return as(msg::PlayerObject{}, [&](auto m) {
                    if (running) playerObjects[PlayerRef::fromNumber(m.player)] = m.id;
                });
            // Nothing here waits for a Pong, as regions are pinged over links of their own.
            case MessageKind::Pong: return;
            default: log().warning("Dropped a message of unknown kind {} from the relay", int(kind));
        }
    }

    void welcomed() {
        // A repeated Welcome is ignored, so onConnectedToServer is told once per link.
        if (linkState != LinkState::Connecting) return;
        linkState = LinkState::Welcomed;
        if (welcome) welcome->finish(ShutdownReason::Ok);
        tell([&](RunnerCallbacks& callbacks) { callbacks.onConnectedToServer(runner); });
    }

    void refused(ShutdownReason reason) {
        log().warning("The relay refused: {}", nameOf(reason));
        // A refusal names no request, so it goes to the earliest stage still waiting: the welcome,
        // then the start, then the lobby join. A refusal that comes when nothing waits leaves just
        // the warning above.
        if (welcome && !welcome->result) return welcome->finish(reason);
        if (start && !start->result) return start->finish({false, reason});
        if (lobby && !lobby->result) return lobby->finish({false, reason});
    }

    void lobbyJoined() {
        inLobby = true;
        if (lobby) lobby->finish({true, ShutdownReason::Ok});
    }

    void listed(msg::Sessions list) {
        // joined clears `inLobby`, so a list that arrives late does not replace the last one from
        // the lobby.
        if (!inLobby || running) return;
        sessions = std::move(list.sessions);
        tell([&](RunnerCallbacks& callbacks) { callbacks.onSessionListUpdated(runner, sessions); });
    }

    void joined(const msg::Joined& message) {
        if (running || !start) return;
        running = true;
        inLobby = false;
        name = message.session;
        local = PlayerRef::fromNumber(message.local);
        master = PlayerRef::fromNumber(message.master);
        // Keeps the tick at 1 or more; statesArrived takes a `yourTick` of 0 to mean that there is
        // nothing to pace by.
        tick = std::max(1, message.tick);
        players.clear();
        for (const std::int32_t player : message.players) players.push_back(PlayerRef::fromNumber(player));
        log().info("Joined the session {} of {} as {}", name, region, local.text());
        // Finished before the callbacks below, so that one which shuts the runner down cannot turn
        // this success into a cancelled start.
        start->finish({true, ShutdownReason::Ok});
        if (message.scene >= 0 && mayLoad(message.scene)) {
            scene = message.scene;
            // If this peer is already in the session's scene, it is noted but not loaded, and no
            // load callbacks are told.
            if (runner.engine().scenes().currentIndex() != scene) loadScene(scene);
        }
        // The loop runs over a copy because callbacks may change the list, and `running` is tested
        // before each player because one of them may end the session.
        for (const PlayerRef player : std::vector(players)) {
            if (running) tellJoined(player);
        }
    }

    void playerJoined(std::int32_t number) {
        const PlayerRef player = PlayerRef::fromNumber(number);
        // A player already listed, such as one named in Joined, is not announced again.
        if (!running || std::ranges::find(players, player) != players.end()) return;
        players.push_back(player);
        tellJoined(player);
    }

    void playerLeft(std::int32_t number) {
        const PlayerRef player = PlayerRef::fromNumber(number);
        // An unknown player erases nothing and is not reported, so a repeated message tells the
        // listeners once.
        if (!running || std::erase(players, player) == 0) return;
        // This forgets which object was the player's; the object itself stays until it is
        // despawned.
        playerObjects.erase(player);
        tell([&](RunnerCallbacks& callbacks) { callbacks.onPlayerLeft(runner, player); });
    }

    NetObject* find(std::uint32_t id) const {
        const auto found = objects.find(id);
        return found == objects.end() ? nullptr : found->second.get();
    }

    /// Builds a template as a networked object. Null, with a warning, if the template is unknown.
    NetObject* build(std::uint32_t id, const std::string& templateName, Vec3 position, Quat rotation,
                     SpawnFlags flags) {
        const Template* recipe = network->templates().find(templateName);
        if (!recipe) {
            log().warning("There is no networked template called {}", templateName);
            return nullptr;
        }
        Object& built = runner.scene().instantiate(*recipe, Pose{position, rotation});
        Ref<NetObject> net = built.get<NetObject>();
        // A template may bring its own NetObject, set up in advance; otherwise one is added.
        NetObject& object = net ? *net : built.add<NetObject>();
        object.attach(runner, id, templateName, flags);
        objects[id] = object;
        return &object;
    }

    void spawned(msg::Spawned message) {
        // An id already known builds nothing, whether the message is a repeat or speaks of an
        // object spawned here.
        if (!running || objects.contains(message.id)) return;
        NetObject* object = build(message.id, message.templateName, message.position, message.rotation,
                                  SpawnFlags(message.flags));
        if (!object) return;
        // Authorities and state are put in place before the behaviours' spawned() runs, so that
        // they can rely on both.
        object->stateAuthority_ = PlayerRef::fromNumber(message.stateAuthority);
        object->inputAuthority_ = PlayerRef::fromNumber(message.inputAuthority);
        object->playerObjectOf_ = PlayerRef::fromNumber(message.playerObjectOf);
        if (!object->playerObjectOf_.isNone()) playerObjects[object->playerObjectOf_] = message.id;
        // Without state the object keeps its template's initial values.
        if (!message.state.bytes.empty()) {
            if (object->readState(message.state.bytes)) {
                object->received_ = StampedState(std::move(message.state.bytes));
            } else {
                // The object stays even so, and its behaviours are still told that it spawned.
                log().warning("The state of {} {} does not fit its template", message.templateName,
                              message.id);
            }
        }
        for (NetBehaviour* behaviour : object->behaviours()) runner.guarded([&] { behaviour->spawned(); });
    }

    /// Takes the object off the network here, and destroys it.
    void remove(NetObject& object) {
        // An object that is already off the network is left alone.
        if (!object.isNetworked()) return;
        // Runs while the object is still networked, because a property throws when it is read
        // after that.
        for (NetBehaviour* behaviour : object.behaviours()) runner.guarded([&] { behaviour->despawned(); });
        // Both entries go before the object is detached and destroyed, so lookups by id or by
        // player no longer find it from here on.
        objects.erase(object.id());
        std::erase_if(playerObjects, [&](const auto& entry) { return entry.second == object.id(); });
        object.detach();
        object.object().destroy();
    }

    void despawned(std::uint32_t id) {
        if (NetObject* object = find(id)) remove(*object);
    }

    void authorityChanged(const msg::AuthorityChanged& change) {
        NetObject* object = find(change.id);
        if (!object) return;
        const PlayerRef authority = PlayerRef::fromNumber(change.stateAuthority);
        // A message may change the input authority alone; the state's stamps then stay as they
        // are.
        if (authority != object->stateAuthority_) {
            // The new authority counts its ticks its own way; should that be this peer, all goes again.
            object->received_.restamp();
            if (authority == local) object->sender_.takeOver(object->writeState());
        }
        object->stateAuthority_ = authority;
        object->inputAuthority_ = PlayerRef::fromNumber(change.inputAuthority);
    }

    void statesArrived(const msg::StateUpdates& updates) {
        // `earlyBy` counts millionths: 2500 becomes 0.0025.
        if (updates.yourTick != 0) pacer.heard(updates.yourTick, updates.earlyBy * 1e-6);
        for (const StateRecord& record : updates.records) {
            NetObject* object = find(record.id);
            // The authority's own values win: a state that arrives for an object this peer
            // controls is skipped, as is one for an unknown object.
            if (!object || object->hasStateAuthority()) continue;
            if (!object->takeState(record.changes, record.tick)) {
                log().warning("Dropped a state of {} {} that does not fit its template",
                              object->templateName(), record.id);
            }
        }
    }

    void called(const msg::RpcFrom& call) {
        WireReader in(call.payload.bytes);
        // Braces fix the order of the three reads from left to right, which has to match the order
        // in which RpcBase::dispatch writes them. Calling a function with these arguments would
        // not promise that.
        const RpcHeader header{in.u32(), in.u16(), in.u16()};
        const PlayerRef sender = PlayerRef::fromNumber(call.sender);
        NetObject* object = in.ok() ? find(header.objectId) : nullptr;
        // This drops a header that is too short, and a call to an object that this peer does not
        // know, for example one despawned while the call was on its way.
        if (!object) return;
        const auto& behaviours = object->behaviours();
        if (header.componentIndex >= behaviours.size()) {
            return log().warning("Dropped a call to component {} of {}, which has {}", header.componentIndex,
                                 object->templateName(), behaviours.size());
        }
        NetBehaviour& behaviour = *behaviours[header.componentIndex];
        // Calls are numbered from 1, so with three of them 1 to 3 are valid and 0 is not; the
        // lookup below subtracts 1.
        if (header.callIndex == 0 || header.callIndex > behaviour.calls().size()) {
            return log().warning("Dropped call {} of {}, which has {}", header.callIndex,
                                 behaviour.className(), behaviour.calls().size());
        }
        RpcBase& rpc = *behaviour.calls()[header.callIndex - 1];
        const RpcRule& rule = rpc.rule();
        // The sender tested the same rule in dispatch, but here it is judged by the authorities
        // that this peer knows, which may have changed in the meantime.
        const bool mayCall =
            rule.sources == RpcSources::All ||
            (rule.sources == RpcSources::InputAuthority && sender == object->inputAuthority()) ||
            (rule.sources == RpcSources::StateAuthority && sender == object->stateAuthority());
        if (!mayCall) {
            return log().warning("Dropped {}.{} from {}, who may not send it", behaviour.className(),
                                 rpc.name(), sender.text());
        }
        // Such a call is for the state authority alone, so a peer that does not hold it, or no
        // longer does, leaves the call alone.
        if (rule.targets == RpcTargets::StateAuthority && !object->hasStateAuthority()) return;
        // Starts true so that an effect which throws is not reported as malformed arguments.
        bool decoded = true;
        runner.guarded([&] { decoded = rpc.receive(in); });
        if (!decoded) {
            log().warning("Dropped {}.{} from {}, whose arguments are malformed", behaviour.className(),
                          rpc.name(), sender.text());
        }
    }

    // Scenes.

    /// Whether the session may have this peer load that scene, which only the scenes of its flow may be.
    bool mayLoad(int buildIndex) const {
        if (std::ranges::find(runner.sessionScenes, buildIndex) != runner.sessionScenes.end()) return true;
        log().warning("Refused the session's scene {}, which it may not load here", buildIndex);
        return false;
    }

    void loadScene(int buildIndex) {
        // An index outside the engine's list changes nothing: no callback is told and `scene`
        // keeps its value.
        if (buildIndex < 0 || buildIndex >= int(runner.engine().scenes().all().size())) {
            return log().warning("There is no scene {} to load for the session", buildIndex);
        }
        scene = buildIndex;
        tell([&](RunnerCallbacks& callbacks) { callbacks.onSceneLoadStart(runner); });
        // The runner has to outlive the scene that it is in, or the load would take the session
        // down with it.
        runner.object().root().keepAcrossScenes();
        // A load asked for while another is under way keeps the same flag, so the operation handed
        // out for the first one still finishes. After a finished load a new flag is needed, as the
        // old one is already true.
        if (!sceneLoaded || *sceneLoaded) sceneLoaded = std::make_shared<bool>(false);
        loadingScene = true;
        runner.engine().scenes().load(buildIndex);
    }

    void sceneLoadedHere() {
        // Scenes that the game loads outside the session end here without a callback.
        if (!loadingScene) return;
        loadingScene = false;
        if (sceneLoaded) *sceneLoaded = true;
        tell([&](RunnerCallbacks& callbacks) { callbacks.onSceneLoadDone(runner); });
    }

    // Ticks.

    void step() {
        if (!running) return;
        // The tick advances even if this peer has authority over nothing.
        ++tick;
        // The copy lets a behaviour spawn or despawn during its update. An object spawned now has
        // its first update in the next tick, and one destroyed on the way is skipped by the null
        // test.
        for (const auto& [id, net] : std::map(objects)) {
            NetObject* object = net.get();
            if (!object || !object->hasStateAuthority()) continue;
            for (NetBehaviour* behaviour : object->behaviours()) {
                // Tested right before the call, because an earlier behaviour may have ended this
                // one in the same tick.
                if (behaviour->live()) behaviour->guarded([&] { behaviour->fixedUpdateNetwork(); });
            }
        }
    }

    /// Sends what has changed of its objects, if this frame is the one to.
    void sendStatesIfDue() {
        if (!running || linkState != LinkState::Welcomed) return;
        const Clock& clock = runner.clock();
        if (!pacer.due(clock.unscaledNow(), clock.unscaledDelta())) return;
        // The pacer learns the tick here and hears of ticks again from the relay, in
        // statesArrived.
        pacer.sent(clock.unscaledNow(), tick);
        for (const auto& [id, net] : objects) {
            NetObject* object = net.get();
            // An object is not announced until its Spawn has been sent, so no state goes out for
            // an object that the relay has not been told of.
            if (!object || !object->hasStateAuthority() || !object->sender_.isAnnounced()) continue;
            // The sender splits the state into a part that may be lost and a part that must
            // arrive. Either may be empty, and an empty one is not sent.
            const StateSender::Sends sends = object->sender_.next(object->writeState());
            if (!sends.unreliable.empty()) send(msg::State{id, tick, sends.unreliable}, Channel::Unreliable);
            if (!sends.reliable.empty()) send(msg::State{id, tick, sends.reliable});
        }
    }

    /// Destroys every networked object that this runner knows.
    void removeAll() {
        // remove erases from `objects`, so the loop needs a copy.
        for (const auto& [id, net] : std::map(objects)) {
            if (NetObject* object = net.get()) remove(*object);
        }
        // Clears entries whose object was already gone, which the loop passed over.
        objects.clear();
        playerObjects.clear();
    }

    // `tick` is left alone, since joined sets it anew, and so are the listeners, who stay for the
    // next session.
    void reset() {
        running = false;
        inLobby = false;
        name.clear();
        local = master = PlayerRef::none();
        players.clear();
        sessions.clear();
        scene = -1;
        loadingScene = false;
    }

    /// Leaves the session and the lobby: the objects go, the link closes, and a start or lobby join under way
    /// ends as cancelled.
    void end() {
        // Set first, because the behaviours told of their despawn below may call shutdown
        // themselves.
        shuttingDown = true;
        // The objects go while `running` is still true and the link still open, so despawned()
        // finds the session in place.
        removeAll();
        closeLink();
        if (start) start->finish({false, ShutdownReason::OperationCanceled});
        if (lobby) lobby->finish({false, ShutdownReason::OperationCanceled});
        // Comes last: `running`, the name and the players stay readable up to here.
        reset();
    }
};

NetRunner::NetRunner() : session_(std::make_unique<Session>(*this)) {}

// Tasks that are still waiting share this flag and test it after they resume, before they touch
// the runner.
NetRunner::~NetRunner() {
    *alive_ = false;
}

// Life.

void NetRunner::onCreate() {
    session_->network = &engine().network();
    session_->network->enrol(*this);
}

void NetRunner::onStart() {
    // Components on the runner's object that take callbacks become listeners without being added.
    // Those that addCallbacks has registered before are not entered twice.
    for (const auto& component : object().components()) {
        if (auto* callbacks = dynamic_cast<RunnerCallbacks*>(component.get())) {
            const bool known = std::ranges::any_of(
                session_->listeners, [&](const auto& listener) { return listener.callbacks == callbacks; });
            if (!known) session_->listeners.push_back({callbacks, component.get(), true});
        }
    }
}

void NetRunner::onStep() {
    session_->step();
}

void NetRunner::onSceneLoaded() {
    session_->sceneLoadedHere();
}

void NetRunner::onDestroy() {
    Session& s = *session_;
    // Uses end rather than shutdown, so a destroyed runner does not tell its listeners onShutdown.
    // A task that waits for a start still gets its cancelled result.
    s.end();
    // The network holds a plain pointer to the runner, which must not stay in its list.
    if (s.network) s.network->leave(*this);
}

void NetRunner::poll() {
    session_->poll();
}

void NetRunner::flush() {
    // States are queued before the flush so that they leave in this frame. The flush itself does
    // not depend on the pacer, so calls and spawns go out even when no state is due.
    session_->sendStatesIfDue();
    if (session_->link) session_->link->flush();
}

// Starting and stopping.

Task<StartResult> NetRunner::startGame(StartArgs args) {
    Session& s = *session_;
    // One start at a time, with arguments tested before anything changes. A player count of 0
    // passes and stands for the default.
    if (s.running || (s.start && !s.start->result) || args.sessionName.empty() || args.playerCount < 0 ||
        args.playerCount > limits::mostPlayers || args.sessionName.size() > limits::longestName) {
        log().warning("The runner cannot start the session {}", args.sessionName);
        co_return StartResult{false, s.running ? ShutdownReason::Error : ShutdownReason::InvalidArguments};
    }
    // The runner may be destroyed during a wait, and `s` with it. This flag and the local `start`
    // outlive it, so they are what is used first after resuming.
    const std::shared_ptr<const bool> alive = aliveFlag();
    AppSettings settings = args.customAppSettings.value_or(s.network->settings());
    std::string region = lowered(settings.fixedRegion);
    // Made before the regions are pinged, so that a shutdown in that time has something to cancel.
    auto start = s.start = std::make_shared<Pending<StartResult>>();
    if (region.empty()) {
        std::vector<RegionInfo> regions;
        if (settings.useNameServer) {
            regions = co_await availableRegions(*s.network, settings.appId, {});
            if (!*alive) co_return StartResult{false, ShutdownReason::OperationCanceled};
        } else {
            // Without the name server nothing is measured and the first region in the settings is
            // taken. If there is none, the empty name finds no relay and connect refuses it.
            regions.push_back({s.network->regions().empty() ? "" : s.network->regions().front(), 0});
        }
        // Of equal pings the first wins: 48, 31 and 31 pick the second region, so the settings'
        // order breaks a tie.
        const auto best = std::ranges::min_element(regions, {}, &RegionInfo::pingMs);
        if (best == regions.end()) {
            session_->tell([&](RunnerCallbacks& callbacks) {
                callbacks.onConnectFailed(*this, "", ShutdownReason::ConnectionTimeout);
            });
            start->finish({false, ShutdownReason::ConnectionTimeout});
            co_return *start->result;
        }
        region = best->code;
    }
    // A shutdown during the pings has already finished the start, and no link may be opened after
    // it.
    if (start->result) co_return *start->result;
    if (!s.connect(settings, region)) {
        start->finish({false, ShutdownReason::ConnectionRefused});
        co_return *start->result;
    }
    const ShutdownReason welcome = co_await await(s.welcome);
    if (!*alive) co_return StartResult{false, ShutdownReason::OperationCanceled};
    // Covers a failed link, a refusal and a link closed meanwhile; the reason passes straight into
    // the start's result.
    if (welcome != ShutdownReason::Ok) {
        start->finish({false, welcome});
        co_return *start->result;
    }
    // The welcome may have come and the runner been shut down before this task resumed.
    if (start->result) co_return *start->result;
    const int places = args.playerCount == 0 ? defaultPlayerCount : args.playerCount;
    s.send(msg::StartGame{args.sessionName, places, args.visible, args.open});
    // The answer comes from joined, refused, lost or end. Nothing of the runner is used after this
    // wait, so the alive flag need not be tested again.
    co_return co_await await(start);
}

Task<LobbyResult> NetRunner::joinSessionLobby(LobbyKind kind, std::string lobbyId,
                                              std::optional<AppSettings> customAppSettings) {
    Session& s = *session_;
    if (s.running || lobbyId.size() > limits::longestName)
        co_return LobbyResult{false, ShutdownReason::InvalidArguments};
    const std::shared_ptr<const bool> alive = aliveFlag();
    AppSettings settings = customAppSettings.value_or(s.network->settings());
    std::string region = lowered(settings.fixedRegion);
    // Unlike startGame, this does not look at `useNameServer`: with no fixed region the relays are
    // pinged.
    if (region.empty()) {
        const auto regions = co_await availableRegions(*s.network, settings.appId, {});
        if (!*alive) co_return LobbyResult{false, ShutdownReason::OperationCanceled};
        const auto best = std::ranges::min_element(regions, {}, &RegionInfo::pingMs);
        // No region answered, so there is no relay to choose.
        if (best == regions.end()) co_return LobbyResult{false, ShutdownReason::ConnectionTimeout};
        region = best->code;
    }
    auto lobby = s.lobby = std::make_shared<Pending<LobbyResult>>();
    if (!s.connect(settings, region)) co_return LobbyResult{false, ShutdownReason::ConnectionRefused};
    const ShutdownReason welcome = co_await await(s.welcome);
    if (!*alive) co_return LobbyResult{false, ShutdownReason::OperationCanceled};
    if (welcome != ShutdownReason::Ok) co_return LobbyResult{false, welcome};
    // Just a custom lobby is asked for by its id; for another kind an id that was given is ignored
    // and an empty one sent.
    s.send(msg::JoinLobby{kind == LobbyKind::Custom ? lobbyId : std::string()});
    co_return co_await await(lobby);
}

void NetRunner::shutdown(bool destroyObject, ShutdownReason reason, bool /*forced*/) {
    Session& s = *session_;
    // Catches a shutdown called from a callback of this one.
    if (s.shuttingDown) return;
    s.end();
    log().info("The runner shut down: {}", nameOf(reason));
    // Told after end, so listeners find the runner stopped, with its objects gone and its link
    // closed.
    s.tell([&](RunnerCallbacks& callbacks) { callbacks.onShutdown(*this, reason); });
    // Cleared after the callbacks, so that the runner can be shut down again after a later start.
    s.shuttingDown = false;
    if (destroyObject) object().destroy();
}

// Questions.

bool NetRunner::isRunning() const {
    return session_->running;
}

bool NetRunner::isSharedModeMasterClient() const {
    // The first test matters: when stopped, both players are none and would compare equal.
    return session_->running && session_->master == session_->local;
}

PlayerRef NetRunner::localPlayer() const {
    return session_->local;
}

std::span<const PlayerRef> NetRunner::activePlayers() const {
    // A view of the live list, which a join, a leave or a shutdown changes; copy it to keep it.
    return session_->players;
}

std::string NetRunner::sessionName() const {
    return session_->name;
}

std::string NetRunner::region() const {
    return session_->link ? session_->region : std::string();
}

double NetRunner::rttSeconds(PlayerRef player) const {
    const Session& s = *session_;
    // The player just has to be in the session. The time is that of this peer's own link to the
    // relay, the same whichever player is asked about.
    const bool known = s.running && std::ranges::find(s.players, player) != s.players.end();
    const double rtt = known && s.link ? s.link->rttSeconds() : -1;
    // A negative time means that none is known. Infinity makes such a player compare as farther
    // than one with a measured time.
    return rtt >= 0 ? rtt : std::numeric_limits<double>::infinity();
}

bool NetRunner::hasActiveConnection() const {
    // A session with one player has nobody to call, so dispatch then sends nothing.
    return session_->running && session_->players.size() > 1;
}

const std::vector<SessionInfo>& NetRunner::sessionList() const {
    return session_->sessions;
}

int NetRunner::tick() const {
    return session_->tick;
}

Network& NetRunner::network() const {
    return engine().network();
}

void NetRunner::addCallbacks(RunnerCallbacks& callbacks) {
    // A component is remembered with a reference, so that it is skipped once it is gone. A
    // listener that is no component has to be removed before it is destroyed.
    auto* component = dynamic_cast<Component*>(&callbacks);
    const bool known = std::ranges::any_of(
        session_->listeners, [&](const auto& listener) { return listener.callbacks == &callbacks; });
    if (!known) session_->listeners.push_back({&callbacks, component, component != nullptr});
}

void NetRunner::removeCallbacks(RunnerCallbacks& callbacks) {
    std::erase_if(session_->listeners,
                  [&](const auto& listener) { return listener.callbacks == &callbacks; });
}

// Objects.

NetObject& NetRunner::spawn(std::string_view templateName, Vec3 position, Quat rotation,
                            PlayerRef inputAuthority,
                            const std::function<void(NetRunner&, NetObject&)>& beforeSpawned,
                            SpawnFlags flags) {
    Session& s = *session_;
    if (!s.running)
        throw SceneError(fmt::format("{} cannot be spawned: the runner is not running", templateName));
    // Refuses NaN and infinity before an object is built or an id used up.
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) {
        throw SceneError(fmt::format("{} cannot be spawned at a position that is not finite", templateName));
    }
    if (s.spawnedCount >= mostObjectsOfOnePlayer)
        throw SceneError("this peer has spawned all the objects it may");
    // Player numbers are unique within a session, so peers can make ids without asking the relay.
    // With a shift of 8, player 3's second object would be 3 * 256 + 2 = 770. The counter moves on
    // even if the template turns out to be unknown.
    const std::uint32_t id = std::uint32_t(s.local.number()) << objectIdShift | ++s.spawnedCount;
    NetObject* object = s.build(id, std::string(templateName), position, rotation, flags);
    if (!object) throw SceneError(fmt::format("there is no networked template called {}", templateName));
    object->stateAuthority_ = s.local;
    object->inputAuthority_ = inputAuthority;
    // Runs after the authorities are set and before the state is written, so values set here
    // travel in the Spawn message.
    if (beforeSpawned) beforeSpawned(*this, *object);
    std::vector<std::byte> state = object->writeState();
    s.send(msg::Spawn{.id = id,
                      .templateName = std::string(templateName),
                      .position = position,
                      .rotation = glm::normalize(rotation),
                      .inputAuthority = object->inputAuthority_.number(),
                      .flags = std::int32_t(flags),
                      .playerObjectOf = object->playerObjectOf_.number(),
                      .state = {state}});
    // The announced state is handed to the sender, and from here on sendStatesIfDue includes the
    // object.
    object->sender_.announced(std::move(state));
    // Comes after Spawn is queued, so a call that a behaviour makes in spawned() is queued behind
    // it.
    for (NetBehaviour* behaviour : object->behaviours()) guarded([&] { behaviour->spawned(); });
    return *object;
}

void NetRunner::despawn(NetObject& object) {
    if (!object.isNetworked() || object.runner() != this) return;
    if (!object.hasStateAuthority()) {
        return log().warning("Only the state authority may despawn {} {}", object.templateName(),
                             object.id());
    }
    // Sent before remove, which takes the object off the network and destroys it.
    session_->send(msg::Despawn{object.id()});
    session_->remove(object);
}

NetObject* NetRunner::findObject(std::uint32_t id) const {
    return session_->find(id);
}

void NetRunner::setPlayerObject(PlayerRef player, NetObject& object) {
    Session& s = *session_;
    if (!object.isNetworked() || object.runner() != this) return;
    // Noted here whether or not this peer has authority over the object, but the other peers are
    // told only by its state authority.
    s.playerObjects[player] = object.id();
    object.playerObjectOf_ = player;
    // In a spawn's before-spawned call the spawn itself carries it.
    if (s.objects.contains(object.id()) && object.hasStateAuthority() && object.sender_.isAnnounced()) {
        s.send(msg::SetPlayerObject{player.number(), object.id()});
    }
}

NetObject* NetRunner::playerObject(PlayerRef player) const {
    const auto found = session_->playerObjects.find(player);
    // The id may belong to an object that is not here, or not yet; the second lookup then gives
    // null.
    return found == session_->playerObjects.end() ? nullptr : session_->find(found->second);
}

void NetRunner::forget(NetObject& object) {
    Session& s = *session_;
    // The state authority tells the others as well. Unlike remove, this neither calls despawned()
    // nor destroys the object.
    if (s.running && object.hasStateAuthority()) s.send(msg::Despawn{object.id()});
    s.objects.erase(object.id());
    std::erase_if(s.playerObjects, [&](const auto& entry) { return entry.second == object.id(); });
}

void NetRunner::sendInputAuthority(NetObject& object) {
    // Before the announcement there is nothing to send, since Spawn carries the input authority as
    // it stands by then.
    if (object.sender_.isAnnounced() && object.hasStateAuthority()) {
        session_->send(msg::SetInputAuthority{object.id(), object.inputAuthority().number()});
    }
}

void NetRunner::sendCall(RpcTargets targets, std::vector<std::byte> payload) {
    session_->send(msg::Rpc{std::uint8_t(targets), {std::move(payload)}});
}

// Scenes.

SceneLoadOperation NetRunner::loadScene(int buildIndex) {
    Session& s = *session_;
    if (!isSharedModeMasterClient()) {
        log().warning("Only the master client may load a scene for the session");
        return {};
    }
    // The master client loads the scene at once, without waiting for the relay to answer.
    s.send(msg::LoadScene{buildIndex});
    s.loadScene(buildIndex);
    // The operation shares the flag that sceneLoadedHere sets, so it finishes together with the
    // load.
    return SceneLoadOperation(s.sceneLoaded);
}

int NetRunner::networkedScene() const {
    return session_->scene;
}

}  // namespace cs::net
