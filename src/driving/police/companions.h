#pragma once

#include "driving/ai/police_driver.h"
#include "driving/ai/sensors.h"
#include "driving/police/player_watcher.h"
#include "platform/render/mesh.h"

// What a police car carries beside its driver.

namespace cs {

/// Sets `_script` chasing the player's car, two seconds after it starts.
class FindChasingTargetPolice : public PlayerCarFinder {
public:
    Ref<PoliceAIControl> _script;

private:
    bool aimAt(const Ref<Object>& car) override;
};

/// Has its car chase while the player is near, and give up while not.
class ChasingSystem : public PlayerWatcher {
public:
    ChasingSystem() : PlayerWatcher(1) {}

    Ref<PoliceAIControl> _policeCar;
    int chasingDistance = 125;  ///< Metres.

private:
    void playerIsAt(int distance) override;
};

/// Removes its car once the player is far away.
class AutoDestroyPoliceCar : public PlayerWatcher {
public:
    AutoDestroyPoliceCar() : PlayerWatcher(1) {}

    Ref<Object> _policeCar;
    int destroyDistance = 0;  ///< Metres.

private:
    void onStart() override;
    void playerIsAt(int distance) override;
};

/// Swaps the materials of its object's renderer between two sets, each with one for every slot.
class FlashingLightsAtRoof : public Component {
public:
    List<Material> Material_var_1, Material_var_2;
    float _time = 1;  ///< Seconds that each shows.

private:
    void onStart() override;

    void Select_var_1();
    void Select_var_2();
    void show(const List<Material>& set);
};

/// A feeler: the car backs up for three seconds when it meets something on one of those layers.
class PoliceAIReverseCollisionChecker : public Component {
public:
    Ref<PoliceAIControl> _script;
    LayerMask _LayerMask;

    void onTriggerEnter(Collider& other) override;
};

}  // namespace cs
