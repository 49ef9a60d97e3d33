#include "driving/vehicle/car_effects.h"

#include "platform/core/clock.h"
#include "platform/physics/collider.h"
#include "platform/render/trail_renderer.h"

namespace cs {

namespace {

constexpr float markFromSidewaysSlip = 0.2f;
constexpr float markFromForwardSlip = 0.4f;

constexpr float softestCrash = 1.5f;  // m/s.
constexpr float hardestCrash = 14;    // m/s.
constexpr float softestVolume = 0.15f;
constexpr double crashPause = 0.3;  // Seconds. The nose and then the tail hitting a wall are one crash.

}  // namespace

void SkidMark::onStep() {
    const std::optional<GroundContact>& ground = wheel_->ground();
    trail_->emitting = ground && (ground->sidewaysSlip > markFromSidewaysSlip ||
                                  std::abs(ground->forwardSlip) > markFromForwardSlip);
    if (!ground) return;
    // The contact is a step old and the car has moved on since, so only its height is taken.
    const Vec3 hub = wheel_->worldPose().position;
    object().setPosition(hub - ground->normal * glm::dot(hub - ground->point, ground->normal));
}

void CrashSound::hit(const Collision& collision) {
    if (collision.impactSpeed < softestCrash || clock().now() < quietUntil_) return;
    quietUntil_ = clock().now() + crashPause;
    source_->playOneShot(
        clip_, blend(softestVolume, 1.0f, fraction(softestCrash, hardestCrash, collision.impactSpeed)));
}

}  // namespace cs
