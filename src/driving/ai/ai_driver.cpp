/*
 * Drives a car towards a target, while derived drivers supply the caution and decide when to call
 * `Drive`. Each step picks a point beside the target, turns its bearing into steering and the lack
 * of speed into a pedal, and passes both to the controller. Touching another AI car sets a
 * sidestep that replaces the wandering until its time is up.
 */
#include "driving/ai/ai_driver.h"

#include "driving/ai/angles.h"
#include "driving/ai/route_driver.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"

namespace cs {

namespace {

constexpr float noiseRange = 100;
constexpr float headsByVelocityAbove = 0.1f;  // m/s for each unit of top speed.
constexpr double avoidanceTime = 1;           // Seconds.
constexpr float yieldingSpeed = 0.5f;         // The share of its speed that it keeps behind another car.

}  // namespace

void AIDriver::onCreate() {
    m_CarController = object().get<CarController>();
    m_Rigidbody = object().get<RigidBody>();
    m_RandomPerlin = random().value() * noiseRange;
}

void AIDriver::SetTarget(Ref<Object> target) {
    m_Target = target;
    m_Driving = true;
}

void AIDriver::reverseFor(float seconds) {
    m_Reverse = true;
    after("GoForward", seconds, [this] { GoForward(); });
}

void AIDriver::Drive() {
    if (!hasSomewhereToGo()) return standStill();

    // Wander from 0 to 1 becomes an offset to either side: 0.75 with a distance of 3 gives 1.5 m
    // to the right.
    const float aside =
        avoiding() ? m_AvoidPathOffset : (2 * wander(m_LateralWanderSpeed) - 1) * m_LateralWanderDistance;
    const Vec3 aim = m_Target->pose().toWorld(axis::right * aside);
    const float input = pedal();
    m_CarController->Move(m_Reverse ? 0 : steeringTowards(aim), input, input, 0);

    // Measured to the shifted aim, not to the target itself. The car then stands still from the
    // next step until it is set driving again.
    if (m_StopWhenTargetReached && glm::distance(aim, object().position()) < m_ReachTargetThreshold)
        m_Driving = false;
}

float AIDriver::pedal() const {
    const float topSpeed = m_CarController->MaxSpeed();
    // At a top speed of 100 and a factor of 0.05, half caution asks for 52.5 mph.
    float wanted = blend(topSpeed, topSpeed * m_CautiousSpeedFactor, caution());
    if (avoiding()) wanted *= m_AvoidOtherCarSlowdown;

    const float shortfall = wanted - m_CarController->CurrentSpeed();
    // With the default values, 1 mph too fast is full brake, but full throttle takes 25 mph too
    // slow.
    const float sensitivity = shortfall < 0 ? m_BrakeSensitivity : m_AccelSensitivity;
    const float input = std::clamp(shortfall * sensitivity, -1.0f, 1.0f) *
                        blend(1 - m_AccelWanderAmount, 1.0f, wander(m_AccelWanderSpeed));
    return m_Reverse ? -input : input;
}

float AIDriver::steeringTowards(Vec3 point) const {
    return bearingOf(point, object().pose()) * m_SteerSensitivity;
}

// By default a spin of 1 radian a second counts as 30 degrees out of 50, a caution of 0.6.
float AIDriver::spinCaution() const {
    return fraction(0, m_CautiousMaxAngle,
                    glm::length(m_Rigidbody->angularVelocity) * m_CautiousAngularVelocityFactor);
}

float AIDriver::directionCaution() const {
    // At a crawl the velocity says little about where the car is heading, so its nose is used
    // instead.
    const bool rolling = m_Rigidbody->speed() > headsByVelocityAbove * m_CarController->MaxSpeed();
    const Vec3 heading = rolling ? m_Rigidbody->velocity : object().pose().forward();
    const float approach = angleBetween(m_Target->pose().forward(), heading);
    return std::max(fraction(0, m_CautiousMaxAngle, approach), spinCaution());
}

void AIDriver::onCollisionStay(const Collision& collision) {
    const Ref<RigidBody> other = collision.other.attachedBody();
    if (!other || !other->object().get<CarAIControl>()) return;

    const Vec3 place = object().pose().toLocal(other->object().position());
    // Renewed for as long as they touch, so the sidestep ends a second after the last contact.
    m_AvoidOtherCarTime = clock().now() + avoidanceTime;
    // Only the car behind slows down; if both did, they would stay together.
    m_AvoidOtherCarSlowdown = place.z > 0 ? yieldingSpeed : 1;
    // Away from the other car: one on the left sends this car to the right.
    m_AvoidPathOffset = place.x < 0 ? m_LateralWanderDistance : -m_LateralWanderDistance;
}

bool AIDriver::avoiding() const {
    return clock().now() < m_AvoidOtherCarTime;
}

float AIDriver::wander(float speed) const {
    return perlinNoise(static_cast<float>(clock().now()) * speed, m_RandomPerlin);
}

}  // namespace cs
