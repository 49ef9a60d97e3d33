#pragma once

#include "driving/vehicle/player_controller.h"
#include "multiplayer/room/chat.h"

namespace cs {

/// Drives a player's car in a room, by the single-player controller's own rules. Its step is the network's,
/// which runs only on the peer that owns the car, so one device's keys never drive another player's car.
/// `NetworkedDriving`, beside it, is how the network reaches it.
class controllthecarInMultiplayer final : public PlayerController {
public:
    Ref<ChatManager> _ChatManager;  ///< The room's chat, once it has been started.

    /// The physics step, at each network tick on the owner's peer.
    void networkStep() { drive(); }
    /// On every peer where the car is spawned, its own or another's.
    void spawned();
    /// Starts the room's chat, once it has come, clearing what its log held at `mark`.
    void InitializeChat(std::size_t mark);
};

/// Hands the network's calls for a car on to its `controllthecarInMultiplayer`.
class NetworkedDriving final : public net::NetBehaviour {
public:
    Ref<controllthecarInMultiplayer> controller;

    void spawned() override { controller->spawned(); }
    void fixedUpdateNetwork() override { controller->networkStep(); }
};

}  // namespace cs
