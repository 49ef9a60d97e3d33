#include "driving/ai/drift_pose.h"

#include "platform/audio/audio_source.h"

namespace cs {

namespace {

constexpr float widestSlide = 28;      // Degrees,
constexpr float widestFrom = 0.4f;     // from this turn rate, in radians a second.
constexpr float slidesFrom = 5;        // m/s.
constexpr float slidesFullyFrom = 13;  // m/s.
constexpr float smoothingRate = 5;     // Per second.
constexpr float oppositeLock = 0.9f;   // Of the slide's angle.
constexpr float loudestScreech = 0.7f;

}  // namespace

void DriftPose::onStart() {
    car_ = driver_->object().get<CarController>();
    body_ = driver_->object().get<RigidBody>();
}

void DriftPose::onStep() {
    const float ease = damping(smoothingRate, deltaTime());
    turnRate_ = blend(turnRate_, body_->angularVelocity.y, ease);
    const float slide = std::clamp(turnRate_ / widestFrom, -1.0f, 1.0f) *
                        fraction(slidesFrom, slidesFullyFrom, body_->speed());
    yaw_ = blend(yaw_, driver_->isDrifting() ? widestSlide * slide : 0, ease);

    // About the middle, so that both ends stay near the hull that other cars hit.
    object().setLocalRotation(angleAxis(yaw_, axis::up));
    screech_->volume = loudestScreech * std::abs(yaw_) / widestSlide;
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        Pose pose = car_->m_WheelMeshes[i]->localPose();
        if (i < 2) pose.rotation = angleAxis(-oppositeLock * yaw_, axis::up) * pose.rotation;
        wheels[i]->setLocalPose(pose);
    }
}

}  // namespace cs
