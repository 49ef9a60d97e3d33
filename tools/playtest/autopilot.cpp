#include "playtest/autopilot.h"

#include "common/bands.h"

namespace cs {

namespace {

constexpr float aimDistance = 4;          // Metres ahead, plus
constexpr float aimTime = 0.75f;          // seconds of travel.
constexpr float steeringDeadBand = 2.3f;  // Degrees.
constexpr float steersByNoseBelow = 3;    // m/s. At a crawl the velocity says little.

/// The cornering acceleration, in m/s², that a drift holds at a drift multiplier.
constexpr Band<float> driftCornering[] = {{8, 4.5f}, {6, 5.5f}, {4, 6.5f}, {3, 8}, {lowest, 9}};
constexpr float gripCornering = 9;   // m/s².
constexpr float braking = 6;         // m/s².
constexpr float brakesAbove = 1.5f;  // m/s over the safe speed. Up to there it only lifts.
constexpr float sight = 120;         // Metres.
constexpr float sightStep = 4;       // Metres.

constexpr float driftsAbove = 10;            // m/s.
constexpr float bendCurvature = 1 / 120.0f;  // Per metre.
constexpr float handbrakeLead = 0.5f;        // Seconds.

constexpr float runningWide = 20;  // Degrees off course at which it wants its grip back.

constexpr float stuckBelow = 1;  // m/s.
constexpr int stuckDecisions = 12;
constexpr int backingDecisions = 14;

}  // namespace

CarControls Autopilot::decide(const Car& car, const Route& route) {
    along_ = route.locate(car.pose.position, along_);
    const float speed = glm::length(car.velocity);
    const bool rollingForward = glm::dot(car.velocity, car.pose.forward()) > steersByNoseBelow;
    const Vec3 aim = route.pointAt(*along_ + aimDistance + aimTime * speed) - car.pose.position;
    const float error = wrapDegrees(yawOf(aim) - yawOf(rollingForward ? car.velocity : car.pose.forward()));
    const bool left = error < -steeringDeadBand;
    const bool right = error > steeringDeadBand;
    if (backingOut(speed)) return {.reverse = true, .left = right, .right = left};

    const float excess = speed - safeSpeed(car, route);
    return {.throttle = excess<0, .reverse = excess> brakesAbove && rollingForward,
            .left = left,
            .right = right,
            .handbrake = wantsHandbrake(speed, route) && std::abs(error) < runningWide};
}

float Autopilot::safeSpeed(const Car& car, const Route& route) const {
    const float cornering =
        style_ == Style::Drift ? pick(driftCornering, car.driftMultiplier) : gripCornering;
    float squared = 2 * braking * (route.length() - *along_);
    for (float ahead = 0; ahead < sight; ahead += sightStep) {
        const float curvature = std::abs(route.curvatureAt(*along_ + ahead));
        if (curvature > 0) squared = std::min(squared, cornering / curvature + 2 * braking * ahead);
    }
    return std::sqrt(std::max(squared, 0.0f));
}

bool Autopilot::wantsHandbrake(float speed, const Route& route) const {
    const auto bends = [&](float ahead) {
        return std::abs(route.curvatureAt(*along_ + ahead)) > bendCurvature;
    };
    return style_ == Style::Drift && speed > driftsAbove && (bends(0) || bends(speed * handbrakeLead));
}

bool Autopilot::backingOut(float speed) {
    if (backingFor_ > 0) return --backingFor_ > 0;
    stuckFor_ = speed < stuckBelow ? stuckFor_ + 1 : 0;
    if (stuckFor_ < stuckDecisions) return false;
    stuckFor_ = 0;
    backingFor_ = backingDecisions;
    return true;
}

}  // namespace cs
