#pragma once

#include <vector>

#include "platform/physics/collider.h"

namespace cs {

/// A square of ground, centred on `pose`, that extends `reach` metres each way.
Collider& addGround(Scene& scene, const Pose& pose = {}, float reach = 5000);

/// An upright strip with no thickness, along `line` and 3 m high.
Collider& addWall(Scene& scene, const std::vector<Vec3>& line);

/// Part of a road: `turn` degrees, positive to the right, over `length` metres.
struct Stretch {
    float length;
    float turn = 0;

    static Stretch bend(float radius, float turn) { return {radius * radians(std::abs(turn)), turn}; }
};

/// Points about 3 m apart, on the ground, that leave `start` along the stretches.
std::vector<Vec3> lineAlong(const std::vector<Stretch>& stretches, Pose start = {});

}  // namespace cs
