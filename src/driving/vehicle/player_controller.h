#pragma once

#include <array>
#include <tuple>

#include "driving/vehicle/car_controls.h"
#include "driving/vehicle/car_settings.h"
#include "driving/vehicle/hold_button.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/wheel_collider.h"

namespace cs {

class ParticleSystem;
class Text;

/// Drives a player's car from the keys or the touch buttons, counts its drift score, and plays its sounds
/// and effects. The handbrake brakes nothing: it loosens all four tyres. A subclass says when to `drive`.
class PlayerController : public Component {
public:
    Asset<CarSettingsCreator> _car_settings;  ///< May be empty.

    Ref<Object> frontLeftMesh, frontRightMesh, rearLeftMesh, rearRightMesh;
    Ref<WheelCollider> frontLeftCollider, frontRightCollider, rearLeftCollider, rearRightCollider;

    bool useDrift = true;  ///< Counts the score.
    int _drift_scores = 0;
    Ref<Text> _drift_Text;
    Ref<Object> _finish;  ///< Shown when the car enters a finish trigger.

    bool useEffects = false;
    Ref<ParticleSystem> RLWParticleSystem, RRWParticleSystem;  ///< The rear wheels' smoke.

    bool useUI = false;
    Ref<Text> carSpeedText;

    bool useSounds = false;
    Ref<AudioSource> carEngineSound, tireScreechSound;

    bool useTouchControls = false;
    Ref<Object> throttleButton, reverseButton, turnLeftButton, turnRightButton, handbrakeButton;

    bool useTurbos = false;
    Asset<AudioClip> _audio;  ///< The turbo.

    bool useExhaust = false;
    Asset<AudioClip> _exhaust_sound;
    Ref<Object> _effect_exhaust;  ///< The flash.

    /// While false the controls read as released, the brakes are on and nothing scores.
    bool inControl = true;

    /// Front left, front right, rear left, rear right.
    void setWheelMeshes(const std::array<Ref<Object>, 4>& meshes) {
        std::tie(frontLeftMesh, frontRightMesh, rearLeftMesh, rearRightMesh) = std::tuple_cat(meshes);
    }

    /// With the upgrade. Known once the component has started.
    int driftMultiplier() const { return handbrakeDriftMultiplier; }

    /// What the player holds down now, by key or by touch.
    CarControls readControls() const;

    /// Plays the exhaust effect if it is ready.
    void AstralStep();

    void onTriggerEnter(Collider& other) override;

protected:
    /// Reads the controls and acts on them, for one physics step.
    void drive();

private:
    static constexpr int maxReverseSpeed = 45;  ///< km/h.
    static constexpr float accelerationMultiplier = 7;
    static constexpr float maxSteeringAngle = 45;  ///< Degrees.
    static constexpr float steeringSpeed = 1;
    static constexpr float brakeForce = 500;  ///< Nm.
    static constexpr float decelerationMultiplier = 4;
    static constexpr Vec3 bodyMassCenter{0, 0, 0};

    void onStart() override;
    void readTuning();
    void setUpTouchControls();
    std::array<WheelCollider*, 4> wheels() const;

    void GoForward();
    void GoReverse();
    void applyEngine(bool belowSpeedLimit, float power);
    void ThrottleOff();
    void Brakes();
    void setBrakeTorque(float torque);
    void startCoasting();
    void stopCoasting();
    void DecelerateCar();

    void TurnLeft();
    void TurnRight();
    void ResetSteeringAngle();
    void steerTowards(float axis);

    void Handbrake();
    void RecoverTraction();
    /// Sets each tyre's sideways extremum slip to `factor` times its base.
    void loosenTyres(float factor);
    bool slidingSideways() const;

    // What is seen and heard: player_effects.cpp.
    void startEffects();
    void AnimateWheelMeshes();
    /// Smokes and scores while the car drifts.
    void DriftCarPS();
    /// Scores one point.
    void DrifterNafig();
    void CarSpeedUI();
    void CarSounds();
    void CheckTurbine();
    void CheckCustomExhaust();
    void _Play_Sound_Turbine();
    void ShowEffect();
    void HideEffect();
    Routine WaitBeforeNextPlay(float delay);
    Routine WaitBeforeNextPlayExhaust(float delay);

    int maxSpeed = 0;  ///< km/h.
    int handbrakeDriftMultiplier = 1;
    int _boost_acceleration = 0;
    int _boost_grip_losing = 0;

    Ref<RigidBody> carRigidbody;
    /// Each wheel's sideways friction as the scene set it. A drift changes only the extremum slip.
    std::array<FrictionCurve, 4> baseFriction;
    Ref<KestruneTouchInput> throttleTouch, reverseTouch, turnLeftTouch, turnRightTouch, handbrakeTouch;
    bool touchControlsSetup = false;

    float carSpeed = 0;        ///< km/h, by the front left wheel; negative backwards.
    float localVelocityX = 0;  ///< m/s.
    float localVelocityZ = 0;
    float steeringAxis = 0;  ///< From -1 to 1.
    float throttleAxis = 0;  ///< From -1 to 1.
    float driftingAxis = 0;  ///< From 0 to 1.
    bool handbrakeWasHeld = false;
    bool isDrifting = false;
    bool isTractionLocked = false;
    bool deceleratingCar = false;

    float initialCarEngineSoundPitch = 1;
    bool canPlay = false;  ///< The turbo is ready.
    bool canPlayExhaust = true;
};

/// The controller of the player's car in a single-player scene.
class controllthecar final : public PlayerController {
private:
    void onStep() override { drive(); }
};

}  // namespace cs
