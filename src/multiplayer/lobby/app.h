#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "multiplayer/lobby/connection_status.h"
#include "multiplayer/lobby/scene_reference.h"
#include "platform/net/runner.h"
#include "platform/scene/object.h"

namespace cs {
class Random;
}

namespace cs::lobby {

class Player;
class Session;

using SessionList = std::vector<net::SessionInfo>;
/// Called with each list of the lobby's sessions, or with none when the lobby could not be joined.
using SessionListCallback = std::function<void(const SessionList*)>;

/// What went wrong on the way into a session, for the first screen of the flow to tell the player.
enum class Trouble { ServerUnreachable, SessionFull, SessionRefused, ConnectionLost };

/// A session's name: the chosen one, or "Room:" and a number from 1000 to 9998.
std::string sessionNameFor(const std::optional<ContainerData>& data, Random& random);

/// The lobby flow's one object, which outlives its scenes: it owns the runner, keeps the connection status,
/// enters the lobby, starts or joins sessions, answers the runner's callbacks, and keeps the loading screens
/// of a map load in step across the peers.
class App : public Component, public net::RunnerCallbacks {
public:
    static constexpr int sessionPlaces = 4;
    static constexpr double nameListDelay = 2;  ///< Seconds from a join or leave to its row.
    static constexpr double releaseDelay = 2;  ///< Seconds from a complete count to the loading screens' end.
    static constexpr double checkInterval = 0.2;  ///< Seconds between the master client's counts.

    SceneReference _introScene;
    /// The scenes that the session's master loads for everybody: the room and its map, and no other.
    std::vector<SceneReference> sessionScenes;
    Ref<net::NetRunner> _runner;
    std::string _playerPrefab;   ///< A networked template: the lobby `Player`.
    std::string _sessionPrefab;  ///< A networked template: the `Session`.
    SessionList createdSessions;
    SessionListCallback _onSessionListUpdated;
    Ref<Session> _session;
    bool isLoadingLevelScene = false;
    int countLoadedPlayer = 0;
    Ref<Object> loadingScreen;
    /// The status of old `ConnectionStatus`, whose name its type has taken. Only `SetConnectionStatus` writes
    /// it.
    ConnectionStatus connectionStatus = ConnectionStatus::Disconnected;

    /// The App of the loaded scenes, or an empty reference.
    static Ref<App> FindInstance(const Scene& scene);

    // The property `Session`, whose name its class has taken.
    Ref<Session> session() const { return _session; }
    /// Keeps the session object, under the runner's object so that it outlives the scenes.
    void setSession(Session& session);
    bool IsSessionOwner() const;

    Task<void> EnterLobby(std::string lobbyId, SessionListCallback callback);
    /// Starts the runner in a session of that name, or of a new one. It only works in the lobby.
    void StartSession(net::GameMode mode, const std::optional<ContainerData>& data);
    void JoinSession(const net::SessionInfo& info, const std::optional<ContainerData>& data);
    void CreateSession(const std::optional<ContainerData>& data);
    void Connect();
    void Disconnect();
    void SetConnectionStatus(ConnectionStatus status, std::string_view reason = {});
    Routine WaitSecondToControlPlayerNameListInRoom(std::string playerName, bool isJoin);

    /// What went wrong last, until the player has been told.
    std::optional<Trouble> trouble() const { return trouble_; }
    void forgetTrouble() { trouble_.reset(); }

    // The loading screens of a map load.
    void CheckAllPlayerLoadingScene();
    void DisableLoadingScreenAllPlayers();
    void ControlLoadingScreen(bool activate);
    void ForEachPlayer(const std::function<void(Player&)>& action);
    /// The local player's `Player`, or none.
    Ref<Player> GetPlayer() const;

private:
    void onStart() override;
    void onDisable() override;

    void onPlayerJoined(net::NetRunner& runner, net::PlayerRef player) override;
    void onPlayerLeft(net::NetRunner& runner, net::PlayerRef player) override;
    void onShutdown(net::NetRunner& runner, net::ShutdownReason reason) override;
    void onConnectedToServer(net::NetRunner& runner) override;
    void onDisconnectedFromServer(net::NetRunner& runner, net::ShutdownReason reason) override;
    bool onConnectRequest(net::NetRunner& runner, const net::ConnectRequest& request) override;
    void onConnectFailed(net::NetRunner& runner, const std::string& address,
                         net::ShutdownReason reason) override;
    void onSessionListUpdated(net::NetRunner& runner, const SessionList& list) override;
    void onSceneLoadStart(net::NetRunner& runner) override;
    void onSceneLoadDone(net::NetRunner& runner) override;

    Task<void> startSession(std::string name);
    void loadIntroScene();
    /// Calls `action` with the `Player` of every active player that has one.
    void forEachPlayerObject(const std::function<void(Player&)>& action);

    std::optional<Trouble> trouble_;
};

/// Finds the App once and then keeps it, for what asks about it in every frame.
class AppFinder {
public:
    explicit AppFinder(const Scene& scene) : scene_(&scene) {}

    Ref<App> operator()() const {
        if (!app_) app_ = App::FindInstance(*scene_);
        return app_;
    }

private:
    const Scene* scene_;
    mutable Ref<App> app_;
};

}  // namespace cs::lobby
