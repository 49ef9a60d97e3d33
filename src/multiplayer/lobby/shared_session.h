#pragma once

#include "multiplayer/lobby/app.h"
#include "platform/net/net_behaviour.h"

namespace cs::lobby {

/// The room's one session object. Its owner spawns it, and it loads the lobby scene and then the map over
/// the network, for every peer. It stays when its owner leaves: the next master client takes it over.
class Session : public net::NetBehaviour {
public:
    SceneReference lobbyScene, mapScene;
    Ref<App> _app;

    net::Networked<net::TickTimer> PostLoadCountDown{*this, "PostLoadCountDown"};

    /// Nothing in the game sends it.
    net::Rpc<net::PlayerRef> RPC_FinishedLoading{*this,
                                                 "RPC_FinishedLoading",
                                                 {net::RpcSources::All, net::RpcTargets::StateAuthority},
                                                 [this](net::PlayerRef player) { finishedLoading(player); }};

    /// The owner's Start: loads the map on every peer, behind the loading screens.
    void LoadMap();
    Routine LoadSceneAndAwaitCompletion();

private:
    void spawned() override;

    void finishedLoading(net::PlayerRef player);
};

}  // namespace cs::lobby
