/*
 * Takes the player from the lobby into a shared network session and back to the intro scene.
 * `EnterLobby` creates the runner and joins a lobby; the first session list moves the status to
 * InLobby, which `StartSession` requires. Once players join, the callbacks spawn the session and
 * the local player and set the status to Started. `onShutdown` drops the runner and the session,
 * so that a later `Connect` begins afresh. The status and the trouble are shared by all these
 * steps.
 */
#include "multiplayer/lobby/app.h"

#include <cctype>

#include "multiplayer/lobby/lobby_player.h"
#include "multiplayer/lobby/room_lobby.h"
#include "multiplayer/lobby/shared_session.h"
#include "platform/core/random.h"
#include "platform/engine.h"
#include "platform/net/net_object.h"
#include "platform/scene/scene.h"

namespace cs::lobby {

namespace {

constexpr int firstRoomNumber = 1000;
constexpr int lastRoomNumber = 9998;

bool isBlank(std::string_view text) {
    // An empty text counts as blank too. The cast is needed because `isspace` is undefined for
    // negative values, which a plain `char` can hold for bytes outside ASCII.
    return std::ranges::all_of(text,
                               [](char letter) { return std::isspace(static_cast<unsigned char>(letter)); });
}

Trouble troubleOf(net::ShutdownReason reason) {
    switch (reason) {
        case net::ShutdownReason::GameIsFull: return Trouble::SessionFull;
        case net::ShutdownReason::ConnectionRefused:
        case net::ShutdownReason::ConnectionTimeout: return Trouble::ServerUnreachable;
        case net::ShutdownReason::ConnectionLost: return Trouble::ConnectionLost;
        default: return Trouble::SessionRefused;
    }
}

}  // namespace

std::string sessionNameFor(const std::optional<ContainerData>& data, Random& random) {
    if (data) return data->roomName;
    // The upper bound is excluded, so the added 1 lets 9998 itself come up.
    return fmt::format("Room:{}", random.integer(firstRoomNumber, lastRoomNumber + 1));
}

Ref<App> App::FindInstance(const Scene& scene) {
    return scene.find<App>();
}

void App::onStart() {
    // The count includes this App, so more than one means that another exists. The newcomer then
    // goes, and returns before it can load the intro scene a second time.
    if (scene().findAll<App>().size() > 1) {
        object().destroy();
        return;
    }
    object().keepAcrossScenes();
    loadIntroScene();
}

void App::onDisable() {
    // The App goes, and its runner with it: what the runner says as it leaves is no business of the flow.
    if (_runner) _runner->removeCallbacks(*this);
}

void App::loadIntroScene() {
    engine().scenes().loadInBackground(engine().scenes().indexOf(_introScene));
}

void App::setSession(Session& session) {
    _session = session;
    if (_runner) session.object().setParent(&_runner->object());
}

bool App::IsSessionOwner() const {
    return _runner && (_runner->isServer() || _runner->isSharedModeMasterClient());
}

void App::SetConnectionStatus(ConnectionStatus status, std::string_view reason) {
    // A repeated status is dropped together with its reason: a second Failed in a row logs
    // nothing, even if its cause differs.
    if (status == connectionStatus) return;
    connectionStatus = status;
    if (!isBlank(reason) && reason != "Ok") log().info("{} {}", nameOf(status), reason);
    log().info("ConnectionStatus={} {}", nameOf(status), reason);
}

void App::Connect() {
    // Calling this again is harmless to the flow: `StartSession` reuses the runner that
    // `EnterLobby` made, and the status doesn't fall back to Connecting.
    if (_runner) return;
    SetConnectionStatus(ConnectionStatus::Connecting);
    // The runner gets a child object of its own, so that `onShutdown` can destroy that object
    // while the App lives on.
    Object& holder = object().addChild("Session");
    _runner = holder.add<net::NetRunner>();
    for (const SceneReference& scene : sessionScenes)
        _runner->sessionScenes.push_back(engine().scenes().indexOf(scene));
    _runner->addCallbacks(*this);
}

void App::Disconnect() {
    if (!_runner) return;
    SetConnectionStatus(ConnectionStatus::Disconnected);
    // The runner is not cleared here but in `onShutdown`. The reason Ok makes that callback leave
    // `trouble_` as it is.
    _runner->shutdown(true, net::ShutdownReason::Ok, false);
}

Task<void> App::EnterLobby(std::string lobbyId, SessionListCallback callback) {
    log().info("EnterLobby");
    Connect();
    // The callback is kept before the join is awaited, so that a list which arrives ahead of the
    // join's result still reaches the screen.
    _onSessionListUpdated = callback;
    SetConnectionStatus(ConnectionStatus::EnteringLobby);
    // The screen awaits this, so the App may be gone when the answer comes: the player has left the flow.
    const Ref<App> self = *this;
    // The coroutine holds its own reference, since `onShutdown` may clear `_runner` while the join
    // is pending.
    const Ref<net::NetRunner> runner = _runner;
    const net::LobbyResult result =
        co_await runner->joinSessionLobby(net::LobbyKind::Custom, std::move(lobbyId));
    // Success sets no status here, as the first session list does that. If the App is gone, no
    // member may be touched.
    if (result.ok || !self) co_return;
    _onSessionListUpdated = nullptr;
    SetConnectionStatus(ConnectionStatus::Failed, "");
    trouble_ = Trouble::ServerUnreachable;
    // The parameter is still valid after the member is cleared. Null tells the screen that no list
    // came, and the trouble is already set by the time it is called.
    callback(nullptr);
}

void App::StartSession(net::GameMode, const std::optional<ContainerData>& data) {
    // This also stops a second press: the first one has moved the status to Starting, so the next
    // is turned away.
    if (connectionStatus != ConnectionStatus::InLobby) {
        log().info("Не подключен к лоби");
        return;
    }
    Connect();
    SetConnectionStatus(ConnectionStatus::Starting);
    launch(startSession(sessionNameFor(data, random())));
}

Task<void> App::startSession(std::string name) {
    net::StartArgs args{
        .mode = net::GameMode::Shared, .sessionName = std::move(name), .playerCount = sessionPlaces};
    const Ref<net::NetRunner> runner = _runner;
    const net::StartResult result = co_await runner->startGame(std::move(args));
    // On success the status stays at Starting until `onPlayerJoined` sets it to Started.
    if (result.ok) co_return;
    trouble_ = troubleOf(result.reason);
    SetConnectionStatus(ConnectionStatus::Failed, net::nameOf(result.reason));
}

void App::JoinSession(const net::SessionInfo&, const std::optional<ContainerData>& data) {
    // The room is chosen by the name in `data` alone; the session info is not read. Creating a
    // session takes the same path.
    StartSession(net::GameMode::Shared, data);
}

void App::CreateSession(const std::optional<ContainerData>& data) {
    StartSession(net::GameMode::Shared, data);
}

void App::onSessionListUpdated(net::NetRunner&, const SessionList& list) {
    SetConnectionStatus(ConnectionStatus::InLobby);
    // The screen gets the list before it is kept: it is the one to show.
    if (_onSessionListUpdated) _onSessionListUpdated(&list);
    createdSessions = list;
    log().info("OnSessionListUpdated");
}

void App::onPlayerJoined(net::NetRunner& runner, net::PlayerRef player) {
    log().info("OnPlayerJoined");
    log().info("Player {} Joined!", player.text());
    // Only the session's owner spawns the world, and only while it knows of no session, so later
    // joins don't spawn another.
    if (!_session && IsSessionOwner()) {
        log().info("Spawning world");
        net::NetObject& spawned = runner.spawn(_sessionPrefab, Vec3(0), noRotation, net::PlayerRef::none(),
                                               {}, net::SpawnFlags::MasterObject);
        _session = spawned.object().get<Session>();
    }
    // This callback comes for other players too, so the test lets each peer spawn only its own
    // player.
    if (runner.topology() == net::Topology::Shared && player == runner.localPlayer()) {
        log().info("Spawning player");
        runner.spawn(_playerPrefab, Vec3(0), noRotation, player,
                     [player](net::NetRunner& owner, net::NetObject& object) {
                         owner.setPlayerObject(player, object);
                     });
    }
    SetConnectionStatus(ConnectionStatus::Started);
    run(WaitSecondToControlPlayerNameListInRoom(player.text(), true));
}

void App::onPlayerLeft(net::NetRunner&, net::PlayerRef player) {
    log().info("{} disconnected.", player.number());
    run(WaitSecondToControlPlayerNameListInRoom(player.text(), false));
}

// The name is taken by value, because the routine goes on after the caller's temporary string is
// gone.
Routine App::WaitSecondToControlPlayerNameListInRoom(std::string playerName, bool isJoin) {
    co_await waitSeconds(nameListDelay);
    try {
        const Ref<RoomLobbySettings> room = scene().find<RoomLobbySettings>();
        if (!room) throw SceneError("no room lobby screen is loaded");
        if (isJoin) {
            room->PlayerJoinedRoom(playerName);
        } else {
            room->PlayerDisconnectRoom(playerName);
        }
    } catch (const std::exception& error) {
        // A join or leave while no room lobby is on screen, such as one during the drive: that row is lost.
        log().warning("{} of {}: {}", isJoin ? "The join" : "The leave", playerName, error.what());
    }
    co_await nextFrame();
}

void App::onShutdown(net::NetRunner&, net::ShutdownReason reason) {
    log().info("OnShutdown {}", net::nameOf(reason));
    // The first cause is kept: trouble noted before the shutdown is not replaced by the shutdown's
    // own reason.
    if (reason != net::ShutdownReason::Ok && !trouble_) trouble_ = troubleOf(reason);
    SetConnectionStatus(ConnectionStatus::Disconnected, net::nameOf(reason));
    if (_runner) _runner->object().destroy();
    _runner = nullptr;
    _session = nullptr;
    loadIntroScene();
}

void App::onConnectedToServer(net::NetRunner&) {
    SetConnectionStatus(ConnectionStatus::Connected);
}

void App::onDisconnectedFromServer(net::NetRunner&, net::ShutdownReason) {
    // The trouble is set before `Disconnect`, whose shutdown reason is Ok and would not record
    // any.
    trouble_ = Trouble::ConnectionLost;
    Disconnect();
}

bool App::onConnectRequest(net::NetRunner&, const net::ConnectRequest&) {
    return true;
}

void App::onConnectFailed(net::NetRunner&, const std::string&, net::ShutdownReason reason) {
    log().info("Connect failed {}", net::nameOf(reason));
    trouble_ = Trouble::ServerUnreachable;
    Disconnect();
    // Failed must follow `Disconnect`, which sets Disconnected itself and would otherwise
    // overwrite the failure.
    SetConnectionStatus(ConnectionStatus::Failed, net::nameOf(reason));
}

}  // namespace cs::lobby
