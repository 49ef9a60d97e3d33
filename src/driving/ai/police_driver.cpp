/*
 * Gives each physics step of a police car to one of three modes: nothing once the chase is
 * stopped, a timed pull to one side, or the ordinary drive. Entering a drift zone again restarts
 * the timer.
 */
#include "driving/ai/police_driver.h"

#include "common/tags.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"

namespace cs {

namespace {

constexpr float driftPull = 0.2f;  // Of full lock.
constexpr float driftPedal = 0.5f;

}  // namespace

void PoliceAIControl::onTriggerEnter(Collider& other) {
    if (other.object().tag != tags::driftZone) return;
    m_DriftTimer = m_DriftDuration;
    m_IsDrifting = true;
    m_DriftDirection = random().range(-1, 1) >= 0 ? 1 : -1;
}

void PoliceAIControl::onStep() {
    if (m_StopChasing) return;
    m_IsDrifting ? HandleDrift() : Drive();
}

void PoliceAIControl::HandleDrift() {
    m_IsDrifting = m_DriftTimer > 0;
    if (!m_IsDrifting) return;
    m_DriftTimer -= deltaTime();
    if (!m_Target) return standStill();
    const float steering = m_DriftDirection * driftPull + steeringTowards(m_Target->position());
    // Move clamps the steering sum, and reads a positive foot brake as none, so this only
    // accelerates.
    m_CarController->Move(steering, driftPedal, driftPedal, 0);
}

}  // namespace cs
