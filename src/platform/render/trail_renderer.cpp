/*
 * Records the object's path as timed points and turns them into a fading ribbon of quads. Each
 * late update moves the tip or adds a point and drops old ones from the front; `addTo` only reads
 * them. A point's `joined` flag links it to the one before, so one queue can hold several separate
 * strokes.
 */
#include "platform/render/trail_renderer.h"

#include "platform/core/clock.h"
#include "platform/scene/object.h"

namespace cs {

namespace {

constexpr float pieceLength = 0.6f;  ///< Metres.
constexpr float longestJump = 15;    ///< Metres in a frame. Anything further was put there.
constexpr float lift = 0.02f;        ///< Metres above the path, to clear the ground.
constexpr float fadingShare = 0.4f;  ///< The last part of the lifetime.
constexpr std::size_t mostPoints = 600;

}  // namespace

void TrailRenderer::onLateUpdate() {
    if (!emitting) {
        drawing_ = false;
        return;
    }
    const Vec3 position = object().drawnPose().position;
    const double now = clock().now();
    // `drawing_` is true only while there is a point, so `back()` is valid here. A jump of 15 m or
    // more starts a new stroke.
    const bool joined = drawing_ && glm::distance(points_.back().position, position) < longestJump;
    // While the last piece is short, its tip is replaced, so an object at rest adds no points.
    // After 0 and 0.4 m, a point at 0.7 m takes the place of 0.4; that piece is then long enough
    // to stay. A stroke's first point is never replaced.
    const bool tipIsShort = joined && points_.back().joined && points_.size() > 1 &&
                            glm::distance(points_.back().position, points_.end()[-2].position) < pieceLength;
    if (tipIsShort) points_.pop_back();
    points_.push_back({position, now, joined});
    drawing_ = true;

    // Looks at the second point, because the piece between the first two is drawn until its newer
    // end has expired.
    while (points_.size() > mostPoints || (points_.size() > 2 && now - points_[1].time > lifetime)) {
        points_.pop_front();
    }
}

void TrailRenderer::onDisable() {
    Staged::onDisable();
    // Cleared together with `drawing_`, which would otherwise let the next update read the back of
    // an empty queue.
    points_.clear();
    drawing_ = false;
}

void TrailRenderer::addTo(Sprites& sprites) const {
    const double now = clock().now();
    // The ribbon's left and right corner at a point. Neighbouring pieces share them, so bends have no gaps.
    const auto cornersAt = [&](std::size_t i) {
        const Point& point = points_[i];
        // In mid-stroke the direction runs from the previous point to the next, which mitres the
        // bend. At an end the point itself stands in for the missing neighbour.
        const bool first = i == 0 || !point.joined;
        const bool last = i + 1 == points_.size() || !points_[i + 1].joined;
        const Vec3 along = points_[last ? i : i + 1].position - points_[first ? i : i - 1].position;
        const Vec3 side = directionOf(glm::cross(axis::up, along)) * (width / 2);
        const Vec3 middle = point.position + axis::up * lift;

        // With a lifetime of 10 s, a point is whole until 6 s, at half strength at 8 s and gone at
        // 10 s.
        const float left =
            fraction(lifetime, lifetime * (1 - fadingShare), static_cast<float>(now - point.time));
        // Both ends of a stroke are transparent, so the mark tapers off. The tip of a stroke still
        // being drawn is not, so the ribbon reaches the object at full strength.
        const bool finished = last && !(drawing_ && i + 1 == points_.size());
        const Color32 tint = color.withAlpha(first || finished ? 0 : color.a * left);
        return std::pair{SpriteVertex{middle - side, spriteUv(SpriteShape::Slab, {-1, 0}), tint},
                         SpriteVertex{middle + side, spriteUv(SpriteShape::Slab, {1, 0}), tint}};
    };

    for (std::size_t i = 1; i < points_.size(); ++i) {
        if (!points_[i].joined || now - points_[i].time > lifetime) continue;
        const auto [backLeft, backRight] = cornersAt(i - 1);
        const auto [frontLeft, frontRight] = cornersAt(i);
        sprites.insert(sprites.end(), {backLeft, frontLeft, frontRight, backRight});
    }
}

}  // namespace cs
