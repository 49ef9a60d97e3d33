/*
 * Derives the view to draw from the camera's settings and the screen's shape, and projects points
 * through that same view.
 */
#include "platform/render/camera.h"

#include "platform/engine.h"
#include "platform/scene/object.h"

namespace cs {

namespace {

constexpr float designedAspect = 16.0f / 9;
constexpr float leastFarClip = 50, greatestFarClip = 10000;  // m

}  // namespace

View Camera::view() const {
    // At 4:3 this is 1.33, which opens 60 degrees to about 75.
    const float widening = std::max(1.0f, designedAspect / aspectOf(engine().screenSize()));
    return {.pose = object().drawnPose(),
            .fieldOfView = 2 * degrees(std::atan(std::tan(radians(fieldOfView) / 2) * widening)),
            .nearClip = nearClip,
            .farClip = std::clamp(farClip, leastFarClip, greatestFarClip)};
}

std::optional<Vec2> Camera::worldToScreen(Vec3 point) const {
    const Size screen = engine().screenSize();
    const Vec4 clip = view().worldToClip(aspectOf(screen)) * Vec4(point, 1);
    // Dividing by a negative w would mirror a point behind onto the screen.
    if (clip.w <= 0) return std::nullopt;
    return (Vec2(clip.x, -clip.y) / clip.w + 1.0f) / 2.0f * Vec2(screen);
}

}  // namespace cs
