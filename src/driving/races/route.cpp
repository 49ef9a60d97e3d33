/*
 * Measures a road as a chain of straight stretches. `distances_` runs parallel to `points_` and
 * holds the metres from the start to each point; `stretchAt` uses it to turn a distance into an
 * index, on which the other lookups build.
 */
#include "driving/races/route.h"

namespace cs {

namespace {

constexpr float shortestStretch = 0.01f;  // Metres.
constexpr float searchReach = 20;         // Metres either way from the last place.
constexpr float smoothing = 4;            // Metres either way over which directions are taken.

}  // namespace

Route::Route(const std::vector<Vec3>& points, float roadWidth) : roadWidth_(roadWidth) {
    for (const Vec3 point : points) {
        const float stretch = points_.empty() ? 0 : glm::distance(points_.back(), point);
        // The negated test also drops a point whose distance is NaN. Neighbouring points that are
        // kept lie at least a centimetre apart, so `locate` has no zero-length stretch to divide
        // by.
        if (!points_.empty() && !(stretch >= shortestStretch)) continue;
        distances_.push_back(points_.empty() ? 0 : length() + stretch);
        points_.push_back(point);
    }
    if (points_.size() < 2) throw SceneError("a route needs at least two different points");
}

Vec3 Route::pointAt(float along) const {
    const std::size_t i = stretchAt(along);
    return blend(points_[i], points_[i + 1], fraction(distances_[i], distances_[i + 1], along));
}

Pose Route::poseAt(float along) const {
    // Without the clamp, a place 10 m past the end would have both smoothing points at the end,
    // and so no direction.
    along = std::clamp(along, 0.0f, length());
    return {pointAt(along), lookRotation(pointAt(along + smoothing) - pointAt(along - smoothing))};
}

float Route::curvatureAt(float along) const {
    constexpr float span = 2 * smoothing;
    if (along < span || along > length() - span) return 0;
    const Vec3 here = pointAt(along);
    // Compares the headings of the 8 m before and the 8 m after. Wrapping turns a step from 179 to
    // -179 degrees into 2, not -358.
    const float turn = yawOf(pointAt(along + span) - here) - yawOf(here - pointAt(along - span));
    return radians(wrapDegrees(turn)) / span;
}

float Route::locate(Vec3 position, std::optional<float> lastAlong) const {
    const std::size_t first = stretchAt(lastAlong ? *lastAlong - searchReach : 0);
    const std::size_t last = stretchAt(lastAlong ? *lastAlong + searchReach : length());

    float along = lastAlong.value_or(0);
    float nearest = INFINITY;
    for (std::size_t i = first; i <= last; ++i) {
        const Vec3 stretch = points_[i + 1] - points_[i];
        const float t = clamp01(glm::dot(position - points_[i], stretch) / glm::dot(stretch, stretch));
        const float distance = glm::distance(position, points_[i] + stretch * t);
        // A NaN position never passes this test, so the result stays at the last place, or 0
        // without one.
        if (distance < nearest) {
            nearest = distance;
            along = blend(distances_[i], distances_[i + 1], t);
        }
    }
    return along;
}

std::size_t Route::stretchAt(float along) const {
    // Leaving out both end entries keeps `i + 1` valid. With distances 0, 5 and 9, -3 gives 0,
    // while 5 and 20 give 1.
    const auto next = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, along);
    return static_cast<std::size_t>(next - distances_.begin()) - 1;
}

}  // namespace cs
