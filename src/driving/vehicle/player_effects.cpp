// The part of `PlayerController` that is seen and heard: score, labels, smoke, sounds and wheels.

#include "common/keys.h"
#include "common/tags.h"
#include "driving/vehicle/player_controller.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/ui/text.h"

namespace cs {

namespace {

constexpr int bigScore = 35000;
constexpr float refreshPeriod = 0.1f;  // Seconds, for the speed label and the sounds.
// The engine's pitch rises by 1 for each 25 m/s: from a base of 1, it is 1.5 at 12.5 m/s.
constexpr float speedPerPitch = 25;    // m/s.
constexpr float screechSpeed = 12;     // km/h.
constexpr float turboPause = 3;        // Seconds.
constexpr float exhaustPause = 7.5f;   // Seconds.
constexpr float flashTime = 0.1f;      // Seconds.

/// A label, sound or effect that is missing must not stop the car.
template <std::invocable Action>
void warnIfFails(Log& log, std::string_view what, Action action) {
    try {
        action();
    } catch (const SceneError& error) {
        log.warning("The car's {} failed: {}", what, error.what());
    }
}

template <class Player>
void stopIfSet(const Ref<Player>& player) {
    if (player) player->stop();
}

}  // namespace

void PlayerController::startEffects() {
    CheckTurbine();
    CheckCustomExhaust();
    // Has to come before the check of `useEffects` below, which stops the smoke.
    if (store().has(keys::effectsOff)) useEffects = false;
    // Kept once as the base that `CarSounds` adds to; reading the pitch again later would add the
    // speed twice.
    if (carEngineSound) initialCarEngineSoundPitch = carEngineSound->pitch;

    if (useUI) {
        every("CarSpeedUI", 0, refreshPeriod, [this] { CarSpeedUI(); });
    } else if (carSpeedText) {
        carSpeedText->setText("0");
    }
    if (useSounds) {
        every("CarSounds", 0, refreshPeriod, [this] { CarSounds(); });
    } else {
        stopIfSet(carEngineSound);
        stopIfSet(tireScreechSound);
    }
    if (!useEffects) {
        stopIfSet(RLWParticleSystem);
        stopIfSet(RRWParticleSystem);
    }
}

void PlayerController::AnimateWheelMeshes() {
    // The four share one guard: if a wheel fails, those after it stay where they were for this
    // step.
    warnIfFails(log(), "wheel update", [&] {
        frontLeftMesh->setPose(frontLeftCollider->worldPose());
        frontRightMesh->setPose(frontRightCollider->worldPose());
        rearLeftMesh->setPose(rearLeftCollider->worldPose());
        rearRightMesh->setPose(rearRightCollider->worldPose());
    });
}

// Callers set `isDrifting` just before. Each call can score, so a sliding car with both throttle
// and handbrake held gets two points in a step. If the smoke fails, the point is skipped as well.
void PlayerController::DriftCarPS() {
    warnIfFails(log(), "drift effects", [&] {
        if (useEffects) {
            for (const Ref<ParticleSystem>& smoke : {RLWParticleSystem, RRWParticleSystem})
                isDrifting ? smoke->play() : smoke->stop();
        }
        if (isDrifting) DrifterNafig();
    });
}

void PlayerController::DrifterNafig() {
    if (!useDrift || !inControl) return;
    // Stops at the largest `int` instead of overflowing.
    _drift_scores = saturatingAdd(_drift_scores, 1);
    if (_drift_Text) _drift_Text->setText(std::to_string(_drift_scores));
    store().set(keys::driftScore, _drift_scores);
    if (_drift_scores >= bigScore) store().set(keys::bigScoreReached, "key for task checking");
}

void PlayerController::onTriggerEnter(Collider& other) {
    if (other.object().tag != tags::finish) return;
    store().set(keys::driftScore, _drift_scores);
    _finish->setActive(true);
}

void PlayerController::CarSpeedUI() {
    // The sign is dropped, so reversing at 20 km/h shows 20.
    warnIfFails(log(), "speed label",
                [&] { carSpeedText->setText(std::to_string(roundToInt(std::abs(carSpeed)))); });
}

void PlayerController::CarSounds() {
    warnIfFails(log(), "sounds", [&] {
        if (carEngineSound)
            carEngineSound->pitch = initialCarEngineSoundPitch + carRigidbody->speed() / speedPerPitch;

        const float speed = std::abs(carSpeed);
        // Screeches in a drift, or with the tyres loosened by the handbrake above 12 km/h. The
        // test of `isPlaying` keeps the sound from restarting every tenth of a second. At exactly
        // 12 with the lock on, neither branch runs and the sound stays as it is.
        if (isDrifting || (isTractionLocked && speed > screechSpeed)) {
            if (!tireScreechSound->isPlaying()) tireScreechSound->play();
        } else if (!isTractionLocked || speed < screechSpeed) {
            tireScreechSound->stop();
        }
    });
}

void PlayerController::CheckTurbine() {
    // Once set here, `canPlay` only marks the pause between two sounds. It also vouches for the
    // engine's source, which `_Play_Sound_Turbine` uses without a check.
    canPlay = _audio && carEngineSound && useTurbos;
}

void PlayerController::CheckCustomExhaust() {
    canPlayExhaust = _exhaust_sound && _effect_exhaust && useExhaust;
}

void PlayerController::_Play_Sound_Turbine() {
    if (!useTurbos || !canPlay) return;
    carEngineSound->playOneShot(_audio);
    run(WaitBeforeNextPlay(turboPause));
}

void PlayerController::AstralStep() {
    if (canPlayExhaust) ShowEffect();
}

void PlayerController::ShowEffect() {
    // `canPlayExhaust` is true until the component starts, so a call of `AstralStep` before then
    // relies on this check.
    if (!_exhaust_sound || !_effect_exhaust) return;
    if (carEngineSound) carEngineSound->playOneShot(_exhaust_sound);
    _effect_exhaust->setActive(true);
    // The flash lasts 0.1 seconds, while the next effect has to wait 7.5.
    after("HideEffect", flashTime, [this] { HideEffect(); });
    run(WaitBeforeNextPlayExhaust(exhaustPause));
}

void PlayerController::HideEffect() {
    _effect_exhaust->setActive(false);
}

// Clears the flag, sleeps, then sets it again. `GoForward` asks at each step, so a held throttle
// repeats the turbo about every 3 seconds.
Routine PlayerController::WaitBeforeNextPlay(float delay) {
    canPlay = false;
    co_await waitSeconds(delay);
    canPlay = true;
}

Routine PlayerController::WaitBeforeNextPlayExhaust(float delay) {
    canPlayExhaust = false;
    co_await waitSeconds(delay);
    canPlayExhaust = true;
}

}  // namespace cs
