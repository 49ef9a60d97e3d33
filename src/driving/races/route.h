#pragma once

#include <optional>
#include <vector>

#include "platform/scene/object.h"

namespace cs {

/// The centre line of a race's road, on its surface, from its first metre to the end of the run-off.
/// Places on it are metres along it; those beyond an end count as that end.
class Route : public Component {
public:
    /// Points a few metres apart, in the world's frame. Throws a `SceneError` without two different ones.
    Route(const std::vector<Vec3>& points, float roadWidth);

    float length() const { return distances_.back(); }
    float roadWidth() const { return roadWidth_; }

    Vec3 pointAt(float along) const;
    /// On the centre line, facing down the road.
    Pose poseAt(float along) const;
    /// How sharply the road turns, in radians per metre; positive to the right.
    float curvatureAt(float along) const;

    /// The place nearest to `position`. Given where a car was a moment ago, it looks only near there, and so
    /// never jumps to the other leg of a hairpin.
    float locate(Vec3 position, std::optional<float> lastAlong = {}) const;

private:
    /// The index of the point that starts the stretch holding `along`.
    std::size_t stretchAt(float along) const;

    std::vector<Vec3> points_;
    std::vector<float> distances_;
    float roadWidth_;
};

}  // namespace cs
