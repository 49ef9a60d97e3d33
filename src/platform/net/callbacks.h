#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/net/player_ref.h"
#include "platform/net/session.h"

namespace cs::net {

class NetObject;
class NetRunner;

/// A peer that asks to join. Shared sessions never ask: the relay admits players.
struct ConnectRequest {
    std::string remoteAddress;
    bool accepted = true;
};

/// What a runner tells the components that listen to it, on the game's thread. A component on the runner's
/// own object that implements this is found when the runner starts; `NetRunner::addCallbacks` adds others.
/// Every callback does nothing unless overridden.
class RunnerCallbacks {
public:
    virtual ~RunnerCallbacks() = default;

    /// For each player who joins, this peer's own included, and each who is there when it joins.
    virtual void onPlayerJoined(NetRunner&, PlayerRef) {}
    virtual void onPlayerLeft(NetRunner&, PlayerRef) {}
    virtual void onInput(NetRunner&) {}
    virtual void onInputMissing(NetRunner&, PlayerRef) {}
    /// Last of all when a runner stops, whatever the reason.
    virtual void onShutdown(NetRunner&, ShutdownReason) {}
    virtual void onConnectedToServer(NetRunner&) {}
    /// The relay hung up or fell silent; `onShutdown` follows.
    virtual void onDisconnectedFromServer(NetRunner&, ShutdownReason) {}
    /// Shared sessions never ask it; the answer is whether to admit the peer.
    virtual bool onConnectRequest(NetRunner&, const ConnectRequest&) { return true; }
    virtual void onConnectFailed(NetRunner&, const std::string& /*address*/, ShutdownReason) {}
    /// The sessions of the lobby that the runner joined, whenever they change.
    virtual void onSessionListUpdated(NetRunner&, const std::vector<SessionInfo>&) {}
    /// Around a networked scene load, on every peer.
    virtual void onSceneLoadStart(NetRunner&) {}
    virtual void onSceneLoadDone(NetRunner&) {}
    /// Never in shared mode, where the master's flag just moves on.
    virtual void onHostMigration(NetRunner&) {}
    virtual void onObjectEnterAOI(NetRunner&, NetObject&, PlayerRef) {}
    virtual void onObjectExitAOI(NetRunner&, NetObject&, PlayerRef) {}
    virtual void onReliableDataReceived(NetRunner&, PlayerRef, std::span<const std::byte>) {}
    virtual void onReliableDataProgress(NetRunner&, PlayerRef, float /*progress*/) {}
    virtual void onCustomAuthenticationResponse(NetRunner&, const std::map<std::string, std::string>&) {}
    virtual void onUserSimulationMessage(NetRunner&) {}
};

/// A component on the runner's object that hears of every player who joins, on every peer: this peer's
/// own player, and every player already in the session when it joins.
class PlayerJoinedListener {
public:
    virtual ~PlayerJoinedListener() = default;
    virtual void playerJoined(PlayerRef player) = 0;
};

}  // namespace cs::net
