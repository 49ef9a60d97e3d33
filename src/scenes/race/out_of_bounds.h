#pragma once

#include "scenes/race/race.h"

namespace cs {

/// Adds a trigger under the whole map, and returns its object. A player who falls into it is stopped there
/// and offered a way back, in case the car's own recovery has not been quicker.
Object& addOutOfBounds(const Race& race);

/// A trigger under the whole of the map's road, wider than it on every side.
Object& addPit(Scene& scene, const MapData& map);

}  // namespace cs
