/*
 * Places a camera each frame from a heading, distance and height that the concrete rig returns
 * from advance. The base turns these into a pose aimed above the target, while the rigs keep their
 * smoothing or elapsed time between frames.
 */
#include "platform/render/camera_rig.h"

#include "platform/render/camera.h"
#include "platform/scene/object.h"

namespace cs {

void CameraRig::onLateUpdate() {
    if (!target) return;
    const Pose targetPose = target->drawnPose();
    const Station station = advance(targetPose, deltaTime());
    const Vec3 offset = euler(0, station.heading, 0) * Vec3(0, station.height, -station.distance);
    object().setPose({targetPose.position + offset, lookRotation(axis::up * aimHeight - offset)});
}

CameraRig::Station TrailingRig::advance(const Pose& targetPose, float seconds) {
    constexpr float velocityRate = 8;     // Per second.
    constexpr float fastestTravel = 150;  // Metres a second. Anything faster was put there, not driven.

    const float nose = yawOf(targetPose.forward());
    const Vec3 moved = targetPose.position - std::exchange(lastPosition_, targetPose.position);
    // The first frame and a teleport both snap to the nose, or the jump would count as speed. At
    // 0.02 s, the limit is 4 m.
    if (!std::exchange(following_, true) || glm::length(moved) > 1 + fastestTravel * seconds) {
        velocity_ = {};
        heading_ = nose;
    } else if (seconds > 0) {
        velocity_ = blend(velocity_, moved / seconds, damping(velocityRate, seconds));
    }

    // At a crawl, and going backwards, the way of travel says nothing about where the player is looking.
    const float speed = std::hypot(velocity_.x, velocity_.z);
    const float slide = wrapDegrees(yawOf(velocity_) - nose);
    const float share = travelShare * smoothstep(2, 8, speed) * smoothstep(150, 90, std::abs(slide));
    // Wrapping the difference turns the short way round: from 350 to 10 degrees is +20, not -340.
    heading_ += wrapDegrees(nose + slide * share - heading_) * damping(turnRate, seconds);

    if (const Ref<Camera> camera = object().get<Camera>()) {
        camera->fieldOfView = blend(restFieldOfView, fastFieldOfView, smoothstep(0, fastSpeed, speed));
    }
    return {heading_, distance, height};
}

CameraRig::Station OrbitingRig::advance(const Pose& targetPose, float seconds) {
    // Nothing winds this back, so the swing plays once and then holds its last station.
    elapsed_ += seconds;
    const float t = smoothstep(0, duration, elapsed_);
    return {yawOf(targetPose.forward()) + blend(from.heading, to.heading, t),
            blend(from.distance, to.distance, t), blend(from.height, to.height, t)};
}

}  // namespace cs
