#pragma once

#include "content/maps/course.h"
#include "platform/render/scenery.h"

namespace cs {

/// Where a car waits for the start: in slot -1, 0 or 1, from left to right.
Pose gridPose(const Course& course, float slot);

/// The road with its markings, kerbs, shoulders and barriers, in the style of a map's `[road]`.
std::vector<Scenery::Chunk> buildRoad(const Course& course, const Data& road);

/// What wheels roll on: the road and its shoulders.
Mesh buildDrivingSurface(const Course& course);
/// What cars slide along: a smooth, tall wall in place of the barriers, all the way round.
Mesh buildBarrierWalls(const Course& course);

}  // namespace cs
