#pragma once

#include "driving/ai/waypoints.h"
#include "driving/races/route.h"

namespace cs {

/// What a rival needs on a road. It is all derived from the route, so a map has nothing to place by hand.
struct RivalCourse {
    /// Metres from the centre line to a lane: room to pass a car that stands across the middle of the road.
    static constexpr float laneOffset = 3.4f;
    static constexpr float waypointSpacing = 7;  ///< Metres. Waypoint 0 is at the route's first metre.

    Ref<Route> route;
    Ref<WaypointCircuit> leftLane, rightLane;
    float finish;  ///< Metres along the route.
};

/// Gives the route's object two lanes of waypoints, and a drift zone in every bend before the finish.
RivalCourse layOutRivalCourse(Route& route, Vec3 finish);

}  // namespace cs
