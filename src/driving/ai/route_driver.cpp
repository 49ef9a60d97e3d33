/*
 * Switches a car between ordinary driving and a drift mode that lasts from entering a drift zone
 * to leaving it. The zone's triggers set the flag that onStep reads, and showDrift brings smoke
 * and trails into line with it. While drifting, canDrift spaces out the pushes: each push clears
 * it and a timer sets it again.
 */
#include "driving/ai/route_driver.h"

#include "common/tags.h"
#include "driving/ai/car_parts.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"

namespace cs {

namespace {

constexpr float pushedFrom = 10;    // mph.
constexpr float pushPeriod = 0.1f;  // Seconds.
constexpr float driftPedal = 0.5f;  // The share of the pedal that it uses in a drift.
constexpr float flipsAbove = 0.5f;  // The share of top speed above which it swaps the pedals there.

}  // namespace

void CarAIControl::onCreate() {
    AIDriver::onCreate();
    // Must come before showDrift, which would take a trail that still draws for a finished drift
    // and leave it on the road.
    for (const Ref<TrailRenderer>& trail : trails) {
        if (trail) trail->emitting = false;
    }
    showDrift();
}

void CarAIControl::onStep() {
    if (m_Finished) return;
    m_IsDrifting ? HandleDrift() : Drive();
}

void CarAIControl::GoBack(float seconds) {
    // Otherwise the earlier call's timer would end this stretch too soon.
    if (m_Reverse) cancel("GoForward");
    reverseFor(seconds);
}

void CarAIControl::DisableDrift(float seconds) {
    canDrift = false;
    after("EnableDrift", seconds, [this] { EnableDrift(); });
}

float CarAIControl::caution() const {
    if (m_BrakeCondition == BrakeCondition::NeverBrake) return 0;
    if (m_BrakeCondition == BrakeCondition::TargetDirectionDifference) return directionCaution();
    const float distance = glm::distance(m_Target->position(), object().position());
    // The range runs backwards, so caution grows as the target nears: with a maximum of 100 m it
    // is 0 at 100 m and 0.75 at 25 m. The more cautious of the two values wins.
    return std::max(fraction(m_CautiousMaxDistance, 0, distance), spinCaution());
}

void CarAIControl::crossZone(const Collider& zone, bool inwards) {
    if (!_isRacer || zone.object().tag != tags::driftZone) return;
    m_IsDrifting = inwards;
    showDrift();
}

void CarAIControl::showDrift() {
    for (const Ref<ParticleSystem>& smoke : _particles) {
        if (smoke) m_IsDrifting ? smoke->play() : smoke->stop();
    }
    // Each drift leaves its marks behind on the road, and the next one draws new ones.
    for (Ref<TrailRenderer>& trail : trails) {
        if (!trail) continue;
        if (m_IsDrifting) {
            trail->emitting = true;
        } else if (trail->emitting) {
            trail = leaveOnRoad(*trail);
        }
    }
}

void CarAIControl::HandleDrift() {
    if (m_CarController->CurrentSpeed() >= pushedFrom && canDrift && m_Target) CalculateTargetDrift();
    if (!hasSomewhereToGo()) return standStill();

    const bool fast = m_CarController->CurrentSpeed() > flipsAbove * m_CarController->MaxSpeed();
    // With a top speed of 200 mph, a pedal of 0.8 gives 0.4 at 80 mph, which accelerates, but -0.4
    // at 120 mph, which Move takes as braking.
    const float input = pedal() * (fast ? -driftPedal : driftPedal);
    m_CarController->Move(m_Reverse ? 0 : steeringTowards(m_Target->position()), input, input, 0);
}

void CarAIControl::CalculateTargetDrift() {
    const Vec3 point = (m_Target->position().x <= 0 ? _driftToLeft : _driftToRight)->position();
    log().info("ESHKERE_2!");
    DisableDrift(pushPeriod);
    // The push points from its origin through the centre of mass, so it shifts the car without
    // spinning it.
    m_Rigidbody->addImpulseAt(directionOf(m_Rigidbody->worldCentreOfMass() - point) * driftForce, point);
}

}  // namespace cs
