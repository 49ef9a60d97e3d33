/*
 * Turns one set of driving inputs per physics step into steering angles, motor and brake torques,
 * and corrections to the body's velocity. Move stores the inputs first, and the private steps then
 * read them in a fixed order: steering help, drive, speed cap, handbrake, revs, downforce,
 * traction. The torque that traction control settles at the end of one call is what the drive step
 * shares out in the next.
 */
#include "driving/ai/car_controller.h"

#include <limits>

#include "common/bands.h"
#include "common/keys.h"
#include "driving/ai/angles.h"

namespace cs {

namespace {

// Both are added to the car's own figures, so topSpeed counts in the unit of m_SpeedType.
struct RatingBonus {
    float torque, topSpeed;
};

// The drop in top speed from 350 is what players know, so it stays.
constexpr Band<RatingBonus> ratingBonuses[] = {{1000, {100, 9}}, {750, {100, 8}}, {550, {75, 7}},
                                               {350, {50, -7}},  {200, {50, 6}},  {100, {25, 5}},
                                               {lowest, {0, 0}}};

constexpr float brakesAbove = 5;        // mph. Below it the foot brake reverses.
constexpr float brakesWithin = 50;      // Degrees between the nose and the path.
constexpr float widestHelpedTurn = 10;  // Degrees in a step.
constexpr float tractionStep = 10;      // Nm for each wheel and step, at full traction control.
constexpr float revRate = 5;            // Per second.

}  // namespace

void CarController::onStart() {
    _rate = store().get(keys::rating);
    const RatingBonus& bonus = pick(ratingBonuses, _rate);
    m_FullTorqueOverAllWheels += bonus.torque;
    m_Topspeed += bonus.topSpeed;

    m_Rigidbody->centreOfMass = m_CentreOfMassOffset;
    m_MaxHandbrakeTorque = std::numeric_limits<float>::max();
    // Needs the rating's bonus already added. With 400 Nm and a traction control of 0.25 the car
    // starts on 300 Nm, and controlTraction raises that while the wheels grip.
    m_CurrentTorque = m_FullTorqueOverAllWheels * (1 - m_TractionControl);
}

void CarController::Move(float steering, float accel, float footbrake, float handbrake) {
    for (std::size_t i = 0; i < m_WheelMeshes.size(); ++i)
        m_WheelMeshes[i]->setPose(m_WheelColliders[i]->worldPose());

    accelInput_ = clamp01(accel);
    // The pedal arrives negative: -0.6 becomes 0.6, and a positive value becomes 0. A caller can
    // therefore pass one signed number as both accel and footbrake, and only one of them takes
    // effect.
    brakeInput_ = clamp01(-footbrake);
    m_SteerAngle = std::clamp(steering, -1.0f, 1.0f) * m_MaximumSteerAngle;
    for (const Ref<WheelCollider>& wheel : frontWheels()) wheel->steerAngle = m_SteerAngle;

    helpSteering();
    applyDrive();
    capSpeed();
    // Has to follow applyDrive, which sets the brake torque of all four wheels while the car rolls
    // forward and would wipe this out.
    if (handbrake > 0) {
        for (const Ref<WheelCollider>& wheel : rearWheels())
            wheel->brakeTorque = clamp01(handbrake) * m_MaxHandbrakeTorque;
    }
    updateRevsAndGear();
    m_Rigidbody->addForce(-object().pose().up() * m_Downforce * m_Rigidbody->speed());
    controlTraction();
}

std::span<const Ref<WheelCollider>> CarController::drivenWheels() const {
    if (m_CarDriveType == CarDriveType::FourWheelDrive) return m_WheelColliders;
    return m_CarDriveType == CarDriveType::FrontWheelDrive ? frontWheels() : rearWheels();
}

void CarController::helpSteering() {
    for (const Ref<WheelCollider>& wheel : m_WheelColliders) {
        // With a wheel in the air m_OldRotation stays as it was, so the first step after landing
        // sees the whole turn made meanwhile. If that is 30 degrees, the limit below rejects it,
        // yet the new yaw is stored and the next step is normal.
        if (!wheel->ground()) return;
    }
    const float yaw = yawOf(object().pose().forward());
    const float turn = wrapDegrees(yaw - std::exchange(m_OldRotation, yaw));
    if (std::abs(turn) < widestHelpedTurn)
        m_Rigidbody->velocity = angleAxis(turn * m_SteerHelper, axis::up) * m_Rigidbody->velocity;
}

// At a crawl with no foot brake, the brakes stay as they were.
void CarController::applyDrive() {
    const auto driven = drivenWheels();
    for (const Ref<WheelCollider>& wheel : driven)
        wheel->motorTorque = accelInput_ * m_CurrentTorque / static_cast<float>(driven.size());

    // The angle tells rolling forward from sliding sideways or backwards. When this is false, the
    // foot brake replaces the accelerator's torque with reverse torque.
    const bool rollingForward = CurrentSpeed() > brakesAbove &&
                                angleBetween(object().pose().forward(), m_Rigidbody->velocity) < brakesWithin;
    for (const Ref<WheelCollider>& wheel : m_WheelColliders) {
        if (rollingForward) {
            wheel->brakeTorque = m_BrakeTorque * brakeInput_;
        } else if (brakeInput_ > 0) {
            wheel->brakeTorque = 0;
            wheel->motorTorque = -m_ReverseTorque * brakeInput_;
        }
    }
}

void CarController::capSpeed() {
    const float unit = m_SpeedType == SpeedType::MPH ? mphPerMetrePerSecond : kmhPerMetrePerSecond;
    // Only the length of the velocity changes, not its direction. A cap of 200 mph is about 89.4
    // m/s.
    if (m_Rigidbody->speed() * unit > m_Topspeed)
        m_Rigidbody->velocity = directionOf(m_Rigidbody->velocity) * (m_Topspeed / unit);
}

void CarController::updateRevsAndGear() {
    const float share = std::abs(CurrentSpeed() / MaxSpeed());
    const float from = static_cast<float>(m_GearNum) / NoOfGears;
    const float to = static_cast<float>(m_GearNum + 1) / NoOfGears;

    // Suppose a quarter of top speed in gear 1, which covers 0.2 to 0.4. The factor eases towards
    // 0.25; with a boundary of 1 the revs run from 0.36 to 1, so they settle near 0.52.
    m_GearFactor = blend(m_GearFactor, fraction(from, to, share), deltaTime() * revRate);
    const float lowestRevs = m_RevRangeBoundary * (1 - (1 - from) * (1 - from));
    const float highestRevs = from + m_RevRangeBoundary * (1 - from);
    revs_ = blend(lowestRevs, highestRevs, m_GearFactor);

    // Both tests use the limits of the gear held on entry, so a step shifts by one gear at most,
    // and the revs follow in the next step.
    if (m_GearNum > 0 && share < from) --m_GearNum;
    if (m_GearNum < NoOfGears - 1 && share > to) ++m_GearNum;
}

void CarController::controlTraction() {
    const float step = tractionStep * m_TractionControl;
    for (const Ref<WheelCollider>& wheel : drivenWheels()) {
        // A wheel off the ground counts as not slipping. The torque is adjusted once for each
        // driven wheel, so four gripping wheels at full traction control win back 40 Nm a step.
        const float slip = wheel->ground() ? wheel->ground()->forwardSlip : 0;
        m_CurrentTorque = slip >= m_SlipLimit && m_CurrentTorque >= 0
                              ? m_CurrentTorque - step
                              : std::min(m_CurrentTorque + step, m_FullTorqueOverAllWheels);
    }
}

}  // namespace cs
