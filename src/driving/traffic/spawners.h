#pragma once

#include "driving/ai/waypoints.h"
#include "platform/scene/event.h"

// What brings traffic onto the roads and takes it off again.

namespace cs {

/// Keeps one car going round its road: it brings a copy of one of its templates whenever a car is taken off
/// at the road's end. Nothing comes while the player has switched traffic off.
class RandomSelectMenu : public Component {
public:
    List<Ref<Object>> _cars;  ///< The templates, switched off.
    int RandomIndex = 0;
    Ref<Object> _spawn;
    bool _canSpawn = true;   ///< Nothing ever clears it.
    Event<Object&> spawned;  ///< With each car that it brings, before that starts.

    /// Brings a car in a second.
    void Spawn();

private:
    void onStart() override;
    void m_spawn();
};

/// At the end of a road: takes away the traffic car that reaches it, and asks `_traffic_script` for the next.
class DestroyTrafficCarsWhen : public Component {
public:
    Ref<RandomSelectMenu> _traffic_script;

    void onTriggerEnter(Collider& other) override;
};

/// Brings a car when the player drives into its trigger, and then rests for a while. Traffic being switched
/// off does not stop it.
class RandomSelected : public Component {
public:
    List<Ref<Object>> _cars;  ///< The templates, switched off.
    Ref<Object> _spawn;
    int timeTocannotSpawn = 10;  ///< Seconds of rest after each car.
    bool _cannotSpawn = false;
    /// Whether the templates are kept apart from the scene. Each copy is then sent round `Waypoint` from
    /// `StartId`; otherwise it drives as its template would, and the template is switched off.
    bool isPrefabCars = false;
    int StartId = 0;
    Ref<WaypointCircuit> Waypoint;
    Event<Object&> spawned;  ///< With each car that it brings, before that starts.

    /// Brings a car in a second, unless it is resting by then.
    void Spawn();
    void EnableSpawner() { _cannotSpawn = false; }

    void onTriggerEnter(Collider& other) override;

private:
    void onStart() override;
    void Spawn_Debug();
};

}  // namespace cs
