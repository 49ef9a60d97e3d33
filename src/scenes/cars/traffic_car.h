#pragma once

#include "driving/ai/waypoints.h"
#include "platform/render/mesh.h"

namespace cs {

/// How the cars of the traffic drive, and what they may look like.
struct TrafficSetup {
    Ref<WaypointCircuit> route;  ///< Empty if whatever brings the car gives it one.
    float topSpeed;              ///< mph, before the rating's bonus.
    List<Material> paints;       ///< One is drawn for each car.
};

/// A car of the traffic with the body in `data/cars/<body>.toml`, on the traffic layer, that drives its route
/// from when it starts.
Template trafficCar(const std::string& body, const TrafficSetup& setup);

/// Makes the meshes of that body now, and keeps them for as long as the scene lasts, so that no car has to
/// wait for them.
void prepareTrafficBody(Scene& scene, const std::string& body);

}  // namespace cs
