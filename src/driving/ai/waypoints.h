#pragma once

#include "platform/scene/object.h"

namespace cs {

/// A closed loop of waypoints.
class WaypointCircuit : public Component {
public:
    struct WaypointList {
        List<Ref<Object>> items;  ///< In driving order.
    };

    WaypointList waypointList;

    const List<Ref<Object>>& Waypoints() const { return waypointList.items; }
};

/// Moves `target` from waypoint to waypoint ahead of its car, for the car's driver to aim at.
class WaypointProgressTracker : public Component {
public:
    static constexpr float pointToPointThreshold = 7;  ///< Metres from the target at which it moves on.

    Ref<WaypointCircuit> circuit;  ///< With fewer than two waypoints it logs an error and does nothing.
    int startIndex = 0;            ///< The first waypoint to aim at; never waypoint 0.
    Ref<Object> target;            ///< Made at the start if it is empty.
    int progressNum = 0;           ///< The waypoint on which the target stands.

private:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    void placeTarget() { target->setPose(circuit->Waypoints()[progressNum]->pose()); }

    Ref<Object> ownTarget_;
};

}  // namespace cs
