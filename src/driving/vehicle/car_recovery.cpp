#include "driving/vehicle/car_recovery.h"

#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"

namespace cs {

namespace {

constexpr float checkPeriod = 0.1f;   // Seconds.
constexpr int patience = 20;          // Checks.
constexpr float leastUpright = 0.5f;  // Cosine of the tilt.
constexpr float widestVerge = 8;      // Metres beside the road.
constexpr float deepestDip = 3;       // Metres below it.
constexpr float endClearance = 6;     // Metres. The route's ends may be walled off.

}  // namespace

void CarRecovery::onStart() {
    route_ = scene().find<Route>();
    startPose_ = object().pose();
    every("check", 0, checkPeriod, [this] { check(); });
}

Pose CarRecovery::safePose() const {
    if (country) return country->nearestRoad(object().pose()) * Pose{axis::up * originHeight_};
    if (!route_ || !along_) return startPose_;
    const float along = std::min(std::max(*along_, endClearance), route_->length() - endClearance);
    return route_->poseAt(along) * Pose{axis::up * originHeight_};
}

void CarRecovery::putBack() {
    object().get<RigidBody>()->placeAt(safePose());
    checksInTrouble_ = 0;
    onPutBack();
}

void CarRecovery::check() {
    if (!live()) return;
    const bool inBounds = country ? object().position().y > country->floor
                                  : !route_ || findOnRoad(along_) || findOnRoad(std::nullopt);
    const bool upright = object().pose().up().y > leastUpright;
    checksInTrouble_ = inBounds && upright ? 0 : checksInTrouble_ + 1;
    if (checksInTrouble_ >= patience) putBack();
}

bool CarRecovery::findOnRoad(std::optional<float> near) {
    const Vec3 position = object().position();
    const float along = route_->locate(position, near);
    const Vec3 offset = position - route_->pointAt(along);
    const float aside = std::hypot(offset.x, offset.z);
    const bool onRoad = aside < route_->roadWidth() / 2 + widestVerge && offset.y > -deepestDip;
    if (onRoad) along_ = along;
    return onRoad;
}

}  // namespace cs
