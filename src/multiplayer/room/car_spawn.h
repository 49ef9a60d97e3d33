#pragma once

#include "platform/net/callbacks.h"
#include "platform/net/runner.h"
#include "platform/render/camera.h"

namespace cs {

class AudioListener;

/// Copies the garage's choice of car into the room's identity when it is switched on.
class CarSelectForMultiplayer : public Component {
public:
    void SelectCar(int carIndex);

private:
    void onEnable() override;
};

/// Spawns the local player's car when his own join comes, and on the master client the room's shared object.
class CarSpawn : public Component, public net::PlayerJoinedListener {
public:
    /// The networked templates of the cars, in the order of their multiplayer ids.
    List<std::string> _cars;
    std::string chatPrefab;  ///< The shared object's template.
    Ref<Camera> startCamera;
    Ref<AudioListener> listener;
    Ref<Object> Minimap;
    Ref<Object> Pause;
    int selectedCarId = 0;
    /// Where the cars appear: the room's origin, which its scene puts on the road.
    Pose origin;
    /// What the scene does with the player's own car as it spawns, before anybody learns of it: give it its
    /// cameras and controls.
    std::function<void(net::NetObject&)> ownCarSpawning;

    void playerJoined(net::PlayerRef player) override { PlayerJoined(player); }
    void PlayerJoined(net::PlayerRef player);
    void SpawnChatPrefab();
    void SpawnCarForPlayer(net::PlayerRef player);

private:
    void onStart() override;
    net::NetRunner& runner() const;
};

}  // namespace cs
