/*
 * Turns the held controls into motor, brake and steering values on the four wheel colliders, once
 * for each call of `drive`. A step first measures the speed, then moves the throttle, steering and
 * drifting axes, which carry over from step to step so that input builds up gradually. Two named
 * timers work beside the steps: one slows the car while no pedal or handbrake is held, the other
 * restores the tyres after the handbrake. `onStart` has to run first, with the colliders already
 * assigned, as it stores the body and the friction that all later changes start from.
 */
#include "driving/vehicle/player_controller.h"

#include "common/upgrades.h"
#include "platform/input/input.h"

namespace cs {

namespace {

// Stands in when the `_car_settings` asset is empty.
constexpr CarSettingsCreator withoutSettings{._drift_value = 5, ._max_speed = 100};

// At full throttle without upgrades, 55 * 7 = 385 Nm at each wheel; in reverse, 45 * 7 = 315.
constexpr float forwardPower = 55;  // Times the acceleration multiplier: Nm at each wheel.
constexpr float reversePower = 45;
constexpr float throttleRate = 3;        // Of the axis, per second.
constexpr float throttleDecayRate = 10;  // Likewise.
constexpr float throttleDeadZone = 0.15f;
constexpr float steeringRate = 10;      // Likewise.
constexpr float straightAhead = 1;      // Degrees within which the steering snaps to the centre.
constexpr float rollingSpeed = 1;       // m/s above which the opposite pedal brakes.
constexpr float restingSpeed = 0.25f;   // m/s.
constexpr float driftingSpeed = 2.5f;   // m/s, sideways.
constexpr float recoveryTime = 1.5f;    // Seconds for the drifting axis to fall from 1.
constexpr float coastingPeriod = 0.1f;  // Seconds.
// Times the deceleration multiplier: the speed lost in a step of braking, and in a tick of coasting.
constexpr float brakingDrag = 0.005f;
constexpr float coastingDrag = 0.015f;

}  // namespace

// The friction is copied before anything loosens the tyres, since the copy is what "base" means
// from then on.
void PlayerController::onStart() {
    readTuning();
    store().set(keys::driftScore, 0);
    carRigidbody = object().get<RigidBody>();
    carRigidbody->centreOfMass = bodyMassCenter;
    std::ranges::transform(wheels(), baseFriction.begin(), &WheelCollider::sidewaysFriction);
    startEffects();
    if (useTouchControls) setUpTouchControls();
}

void PlayerController::readTuning() {
    const CarSettingsCreator& settings = _car_settings ? *_car_settings : withoutSettings;
    _boost_acceleration = upgrades::engine.level(store());
    _boost_grip_losing = upgrades::grip.level(store());
    // An engine level adds 1 km/h here and 7 Nm at each wheel in `GoForward`. Without settings,
    // level 3 gives 103 km/h and (55 + 3) * 7 = 406 Nm.
    maxSpeed = settings._max_speed + _boost_acceleration;
    handbrakeDriftMultiplier = settings._drift_value + _boost_grip_losing;
}

void PlayerController::setUpTouchControls() {
    // One missing button leaves `touchControlsSetup` false, and `readControls` then falls back to
    // the keys.
    if (!(throttleButton && reverseButton && turnLeftButton && turnRightButton && handbrakeButton)) {
        return log().warning(
            "Touch controls are not completely set up. You must drag and drop your scene buttons in the "
            "KestruneCarController component.");
    }
    throttleTouch = throttleButton->get<KestruneTouchInput>();
    reverseTouch = reverseButton->get<KestruneTouchInput>();
    turnLeftTouch = turnLeftButton->get<KestruneTouchInput>();
    turnRightTouch = turnRightButton->get<KestruneTouchInput>();
    handbrakeTouch = handbrakeButton->get<KestruneTouchInput>();
    touchControlsSetup = true;
}

CarControls PlayerController::readControls() const {
    if (!inControl) return {};
    if (useTouchControls && touchControlsSetup) {
        return {throttleTouch->buttonPressed, reverseTouch->buttonPressed, turnLeftTouch->buttonPressed,
                turnRightTouch->buttonPressed, handbrakeTouch->buttonPressed};
    }
    const auto held = [&](Key letter, Key arrow) { return input().held(letter) || input().held(arrow); };
    return {held(Key::W, Key::Up), held(Key::S, Key::Down), held(Key::A, Key::Left), held(Key::D, Key::Right),
            input().held(Key::Space)};
}

// `baseFriction` is filled and read in this order, so the two must stay in step.
std::array<WheelCollider*, 4> PlayerController::wheels() const {
    return {&*frontLeftCollider, &*frontRightCollider, &*rearLeftCollider, &*rearRightCollider};
}

void PlayerController::drive() {
    // Circumference times turns per minute, made hourly and then kilometres: a 0.34 m wheel at 500
    // rpm gives about 64 km/h. It is the wheel's speed, so a spinning or locked wheel reads
    // differently from the body.
    carSpeed = 2 * pi * frontLeftCollider->radius * frontLeftCollider->rpm() * 60 / 1000;
    const Vec3 localVelocity = carRigidbody->localVelocity();
    localVelocityX = localVelocity.x;
    localVelocityZ = localVelocity.z;

    const CarControls held = readControls();
    const bool coasting = !held.throttle && !held.reverse && !held.handbrake;
    // Done before the pedals act, so that no coasting tick cuts the torque they set.
    if (!coasting) stopCoasting();
    if (held.throttle) GoForward();
    if (held.reverse) GoReverse();
    if (held.left) TurnLeft();
    if (held.right) TurnRight();

    // Keys start one chain of recovery calls. Touch starts one at every step, and so regains grip sooner.
    if (held.handbrake) {
        Handbrake();
    } else if (handbrakeWasHeld || (useTouchControls && touchControlsSetup)) {
        RecoverTraction();
    }
    handbrakeWasHeld = held.handbrake;

    // Motor torque stays on a wheel until it is overwritten, so letting go of both pedals has to
    // clear it.
    if (!held.throttle && !held.reverse) ThrottleOff();
    // The flag keeps a running timer from being started afresh at each step.
    if (coasting && !deceleratingCar) startCoasting();
    if (!held.left && !held.right && steeringAxis != 0) ResetSteeringAngle();
    if (!inControl) setBrakeTorque(brakeForce);
    AnimateWheelMeshes();
}

void PlayerController::GoForward() {
    isDrifting = slidingSideways();
    DriftCarPS();
    _Play_Sound_Turbine();
    if (canPlayExhaust) ShowEffect();
    // From rest the axis takes a third of a second to reach 1. It moves even while the car brakes,
    // so some pull is ready when the car stops rolling back.
    throttleAxis = moveTowards(throttleAxis, 1, throttleRate * deltaTime());
    if (localVelocityZ < -rollingSpeed) return Brakes();
    applyEngine(roundToInt(carSpeed) < maxSpeed, forwardPower + static_cast<float>(_boost_acceleration));
}

void PlayerController::GoReverse() {
    isDrifting = slidingSideways();
    DriftCarPS();
    throttleAxis = moveTowards(throttleAxis, -1, throttleRate * deltaTime());
    if (localVelocityZ > rollingSpeed) return Brakes();
    // The torque takes its sign from `throttleAxis`, so the power is positive here too.
    applyEngine(roundToInt(std::abs(carSpeed)) < maxReverseSpeed, reversePower);
}

void PlayerController::applyEngine(bool belowSpeedLimit, float power) {
    if (!belowSpeedLimit) return ThrottleOff();
    setBrakeTorque(0);
    for (WheelCollider* wheel : wheels()) wheel->motorTorque = throttleAxis * accelerationMultiplier * power;
}

void PlayerController::ThrottleOff() {
    for (WheelCollider* wheel : wheels()) wheel->motorTorque = 0;
}

// The brakes stay on until the engine next pulls.
void PlayerController::Brakes() {
    setBrakeTorque(brakeForce);
    // Divides by 1 + 4 * 0.005 = 1.02, about 2% a step. Rolling backwards, the car has only the
    // brake torque to slow it.
    if (localVelocityZ > rollingSpeed) carRigidbody->velocity /= 1 + decelerationMultiplier * brakingDrag;
}

void PlayerController::setBrakeTorque(float torque) {
    for (WheelCollider* wheel : wheels()) wheel->brakeTorque = torque;
}

void PlayerController::startCoasting() {
    every("DecelerateCar", 0, coastingPeriod, [this] { DecelerateCar(); });
    deceleratingCar = true;
}

void PlayerController::stopCoasting() {
    cancel("DecelerateCar");
    deceleratingCar = false;
}

void PlayerController::DecelerateCar() {
    throttleAxis = moveTowards(throttleAxis, 0, throttleDecayRate * deltaTime());
    if (std::abs(throttleAxis) < throttleDeadZone) throttleAxis = 0;
    carRigidbody->velocity /= 1 + decelerationMultiplier * coastingDrag;
    ThrottleOff();

    // While the handbrake's lock lasts, its loosened tyres are left alone.
    if (!isTractionLocked) loosenTyres(1);
    isDrifting = isTractionLocked && slidingSideways();
    DriftCarPS();

    if (carRigidbody->speed() < restingSpeed) {
        carRigidbody->velocity = {};
        // `deceleratingCar` stays true, so the timer does not start again until a pedal or the
        // handbrake has been used.
        cancel("DecelerateCar");
    }
}

void PlayerController::TurnLeft() {
    steerTowards(-1);
}

void PlayerController::TurnRight() {
    steerTowards(1);
}

void PlayerController::ResetSteeringAngle() {
    // Zeroing the axis also ends the calls from `drive`, which asks for a reset only while it is
    // not 0.
    if (std::abs(frontLeftCollider->steerAngle) < straightAhead) steeringAxis = 0;
    steerTowards(0);
}

void PlayerController::steerTowards(float axis) {
    // At a rate of 10 * 1 per second the axis goes from the centre to full lock, 45 degrees, in a
    // tenth of a second.
    steeringAxis = moveTowards(steeringAxis, axis, steeringRate * steeringSpeed * deltaTime());
    for (const Ref<WheelCollider>& wheel : {frontLeftCollider, frontRightCollider})
        wheel->steerAngle = blend(wheel->steerAngle, steeringAxis * maxSteeringAngle, steeringSpeed);
}

void PlayerController::Handbrake() {
    // A recovery still pending would tighten the tyres during the pull.
    cancel("RecoverTraction");
    // Has to be at least 1, or the lower bound of the clamp below would exceed the upper. With 5
    // the axis starts at 0.2, a factor of 1, and passes 0.6, a factor of 3, after 0.4 seconds.
    const auto multiplier = static_cast<float>(handbrakeDriftMultiplier);
    // The floor is where the tyres have their base slip: a pull never starts by tightening them.
    driftingAxis = std::clamp(driftingAxis + deltaTime(), 1 / multiplier, 1.0f);
    if (driftingAxis < 1) loosenTyres(multiplier * driftingAxis);
    isDrifting = slidingSideways();
    isTractionLocked = true;
    DriftCarPS();
}

// Lowers the drifting axis a little, sets the tyres to match and schedules itself again, until the
// axis is 0 and the base friction is back. The lock is lifted by the first call after a pull.
void PlayerController::RecoverTraction() {
    if (driftingAxis > 0) isTractionLocked = false;
    driftingAxis = moveTowards(driftingAxis, 0, deltaTime() / recoveryTime);
    if (driftingAxis == 0) return loosenTyres(1);
    loosenTyres(static_cast<float>(handbrakeDriftMultiplier) * driftingAxis);
    after("RecoverTraction", deltaTime(), [this] { RecoverTraction(); });
}

void PlayerController::loosenTyres(float factor) {
    auto base = baseFriction.begin();
    for (WheelCollider* wheel : wheels()) {
        // Starting from the base each time keeps successive factors from multiplying up.
        wheel->sidewaysFriction = *base++;
        wheel->sidewaysFriction.extremumSlip *= factor;
    }
}

// Uses the velocity measured at the start of the latest `drive`, also when a coasting tick asks.
bool PlayerController::slidingSideways() const {
    return std::abs(localVelocityX) > driftingSpeed;
}

}  // namespace cs
