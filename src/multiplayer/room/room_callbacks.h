#pragma once

#include "multiplayer/room/car_spawn.h"
#include "multiplayer/room/player_list.h"

namespace cs {

/// What the scene's runner tells the room: joins switch the spawner on, and the first join that finds the
/// room's shared object announces the player and starts the list. A lost connection ends the runner.
class MultiplayerManagerScript : public Component, public net::RunnerCallbacks {
public:
    Ref<net::NetRunner> runner;
    Ref<Object> _panelDisconnected;
    Ref<CarSpawn> _spawner;
    Ref<PlayerListManager> _playerList;

    void onPlayerJoined(net::NetRunner&, net::PlayerRef) override;
    void onPlayerLeft(net::NetRunner&, net::PlayerRef) override;
    void onDisconnectedFromServer(net::NetRunner&, net::ShutdownReason) override;
    bool onConnectRequest(net::NetRunner&, const net::ConnectRequest&) override;

private:
    void onStart() override;
    void sayGoodbyeUnlessListed();
};

}  // namespace cs
