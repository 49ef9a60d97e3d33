#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/net/callbacks.h"
#include "platform/net/cancel.h"
#include "platform/net/player_ref.h"
#include "platform/net/session.h"
#include "platform/net/wire.h"
#include "platform/scene/component.h"

namespace cs::net {

class Network;
class NetObject;
class RpcBase;

/// A networked scene load; `done` once this peer has loaded it.
class SceneLoadOperation {
public:
    SceneLoadOperation() = default;
    bool done() const { return !done_ || *done_; }

private:
    friend class NetRunner;
    explicit SceneLoadOperation(std::shared_ptr<const bool> done) : done_(std::move(done)) {}

    std::shared_ptr<const bool> done_;
};

/// Puts its object in a session of the relay: a shared room where every peer owns what it spawns.
///
/// Everything it does runs on the game's thread and never waits for the network. Its callbacks go to the
/// `RunnerCallbacks` on its own object and to those added, and its player-joined events to the
/// `PlayerJoinedListener`s on its object. Destroying it leaves the session at once.
class NetRunner final : public Component {
public:
    static constexpr float tickLength = 0.02f;  ///< Seconds: one physics step.

    NetRunner();
    ~NetRunner() override;

    /// The build indexes of the scenes that a session may load on this peer. A load of any other that the
    /// session's master asks for is refused: a peer cannot send the others where they never meant to go.
    std::vector<int> sessionScenes;

    /// Joins the named session of the region, or creates it when there is none.
    Task<StartResult> startGame(StartArgs args);
    /// Joins a lobby, whose session lists then reach `onSessionListUpdated`. A `Custom` lobby is the one
    /// named `lobbyId`; sessions that this runner starts are then made there.
    Task<LobbyResult> joinSessionLobby(LobbyKind kind, std::string lobbyId,
                                       std::optional<AppSettings> customAppSettings = {});
    /// Leaves the session and the lobby, destroys every networked object that it knows, calls
    /// `onShutdown`, and then destroys its own object if asked to.
    void shutdown(bool destroyObject = true, ShutdownReason reason = ShutdownReason::Ok, bool forced = false);

    /// In a session.
    bool isRunning() const;
    bool isServer() const { return false; }
    bool isSharedModeMasterClient() const;
    Topology topology() const { return Topology::Shared; }
    PlayerRef localPlayer() const;
    /// In the order in which they joined; this peer's own player among them.
    std::span<const PlayerRef> activePlayers() const;
    std::string sessionName() const;
    /// The region of the session or lobby; empty before either.
    std::string region() const;
    /// The round trip to the relay, which carries everything to that player; +inf while unknown.
    double rttSeconds(PlayerRef player) const;
    bool isResimulation() const { return false; }
    /// Whether at least one other peer is in the session.
    bool hasActiveConnection() const;
    const std::vector<SessionInfo>& sessionList() const;

    /// Builds the template of that name, as every peer does, with this peer as its state authority.
    /// `beforeSpawned` runs before anybody learns of it, and may give it input authority or make it a
    /// player's object. Throws `SceneError` if the runner is not running or the template is unknown.
    NetObject& spawn(std::string_view templateName, Vec3 position, Quat rotation,
                     PlayerRef inputAuthority = PlayerRef::none(),
                     const std::function<void(NetRunner&, NetObject&)>& beforeSpawned = {},
                     SpawnFlags flags = SpawnFlags::None);
    /// Removes it from every peer; only its state authority may.
    void despawn(NetObject& object);
    NetObject* findObject(std::uint32_t id) const;

    /// Every peer learns it.
    void setPlayerObject(PlayerRef player, NetObject& object);
    NetObject* playerObject(PlayerRef player) const;

    /// Loads the scene on every peer, this one first; the runner's object is kept. Only the master client
    /// may. `onSceneLoadStart` and `onSceneLoadDone` come on every peer.
    SceneLoadOperation loadScene(int buildIndex);
    /// The networked scene of the session; -1 while there is none.
    int networkedScene() const;

    /// Network ticks since the runner started, at `tickLength` each.
    int tick() const;
    float tickSeconds() const { return tickLength; }

    void addCallbacks(RunnerCallbacks& callbacks);
    void removeCallbacks(RunnerCallbacks& callbacks);

    Network& network() const;

    /// The regions of the settings in their order, "us", "eu" and "asia", with their measured round trips.
    /// A region that does not answer within a couple of seconds is left out. An empty `appId` means the
    /// global one.
    static Task<std::vector<RegionInfo>> availableRegions(Network& network, std::string appId,
                                                          CancelToken cancel);

private:
    friend class Network;
    friend class NetObject;
    friend class RpcBase;
    struct Session;

    void onCreate() override;
    void onStart() override;
    void onStep() override;
    void onSceneLoaded() override;
    void onDestroy() override;

    /// Takes what the link has brought. Called by the network early in each frame.
    void poll();
    void flush();

    // For the kit's objects and calls.
    /// An object that is destroyed here: its despawn, if it is ours.
    void forget(NetObject& object);
    void sendInputAuthority(NetObject& object);
    void sendCall(RpcTargets targets, std::vector<std::byte> payload);
    /// False once the runner is gone: what its tasks look at when they resume.
    std::shared_ptr<const bool> aliveFlag() const { return alive_; }

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::unique_ptr<Session> session_;
};

}  // namespace cs::net
