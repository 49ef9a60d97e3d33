/*
 * Checks the car that the player drives, by holding controls for a time or a number of physics
 * steps and then reading wheels, speed and saved scores. A TestCar takes its settings, upgrades
 * and kind of controls from a CarSetup, whose wire callback adds optional parts and stored values
 * before the controller starts. Rules that count steps are tested with step, and behaviour that
 * needs time to settle with seconds of driving. The last test leaves the car out and presses an
 * on-screen button.
 */
#include "common/keys.h"
#include "common/tags.h"
#include "platform/input/input.h"
#include "platform/render/particle_system.h"
#include "platform/ui/text.h"
#include "support/test_car.h"

namespace cs {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr CarControls throttle{.throttle = true};
constexpr CarControls drift{.throttle = true, .right = true, .handbrake = true};
// The sideways slip of the rear tyres as the chassis defines it, which is the unit that looseness
// measures in.
constexpr float baseSlip = playerChassis.rearSideways.extremumSlip;

template <class T>
T& addLoose(Scene& scene) {
    // The scene owns the new object, so the reference remains good after this function returns.
    return scene.create("part").add<T>();
}

// The right rear wheel alone stands for the car wherever these tests read torque, brakes or rear
// grip.
const WheelCollider& rearWheel(const TestCar& car) {
    return *car.controller->rearRightCollider;
}

// 1 is the tyre of the chassis data, and 5 is one whose slip value has grown fivefold.
float looseness(const TestCar& car) {
    return rearWheel(car).sidewaysFriction.extremumSlip / baseSlip;
}

/// Holds `controls` for exactly `count` physics steps.
void step(TestCar& car, const CarControls& controls, int count = 1) {
    // The controls stay held after the last step, so a test can go on with play alone, as the
    // handbrake test does.
    car.hold(controls);
    // A frame exactly one step long runs one step, where a longer or shorter frame could run two
    // or none.
    for (int i = 0; i < count; ++i) car.engine().playFrame(Clock::stepLength);
}

// Leaves the car sliding with the drift controls still held, which the callers rely on.
void startDrifting(TestCar& car) {
    car.rollAt(70);
    car.drive(drift, 1.5);
}

TEST(PlayerController, SettingsAndUpgradesSetTorqueTopSpeedAndMultiplier) {
    // The rows show that upgrades are held to a range: 999 gives the same 595 as an engine upgrade
    // of 30, and -500 the same 385 as none.
    const struct {
        CarSetup setup;
        float torque, topSpeed;
        int multiplier;
    } cases[] = {
        {{.settings = std::nullopt}, 385, 100, 5},
        {{.settings = CarSettingsCreator{}}, 385, 90, 2},
        {{.settings = CarSettingsCreator{3, 60}, .engineUpgrade = 30, .gripUpgrade = 5}, 595, 90, 8},
        {{.settings = CarSettingsCreator{}, .engineUpgrade = -500, .gripUpgrade = -2}, 385, 90, 2},
        {{.settings = CarSettingsCreator{3, 60}, .engineUpgrade = 999, .gripUpgrade = 999}, 595, 90, 8}};
    for (const auto& expected : cases) {
        TestCar car(expected.setup);
        // Torque is read after one second of throttle. The top speed takes longer to settle, so it
        // is read fifteen seconds later with the throttle still held.
        car.drive(throttle, 1);
        EXPECT_FLOAT_EQ(rearWheel(car).motorTorque, expected.torque);
        car.play(15);
        EXPECT_NEAR(car.kmh(), expected.topSpeed, 2);
        EXPECT_EQ(car.controller->driftMultiplier(), expected.multiplier);
    }
}

TEST(PlayerController, TheOppositePedalBrakesFirstAndTheBrakesStayOnUntilTheEnginePulls) {
    TestCar car;
    car.rollAt(72);
    // A single step of reverse at 72 km/h puts on the brakes and divides the speed by 1.02, which
    // leaves about 70.6.
    step(car, {.reverse = true});
    EXPECT_EQ(rearWheel(car).brakeTorque, 500);
    EXPECT_NEAR(car.kmh(), 72 / 1.02f, 0.3f);
    // Letting go of the pedal does not release the brakes.
    car.drive({}, 0.5);
    EXPECT_EQ(rearWheel(car).brakeTorque, 500);

    // Five metres a second is 18 km/h, so by then the car is clearly pulling backwards and the
    // brakes must be off.
    car.driveUntil({.reverse = true}, [&] { return car.body->velocity.z < -5; });
    EXPECT_EQ(rearWheel(car).brakeTorque, 0);
    EXPECT_FLOAT_EQ(rearWheel(car).motorTorque, -315);
    car.play(10);
    EXPECT_NEAR(car.kmh(), 45, 2);

    // The same rule the other way round: at 45 km/h backwards, the throttle brakes before it
    // pulls.
    step(car, throttle);
    EXPECT_EQ(rearWheel(car).brakeTorque, 500);
}

TEST(PlayerController, CoastingSlowsTheCarToADeadStop) {
    TestCar car;
    car.rollAt(72);
    // 0.95 seconds hold ten slowdowns by 1.06 if they come every tenth of a second from 0 to 0.9,
    // and 72 / 1.06^10 is about 40.2.
    car.drive({}, 0.95);
    EXPECT_EQ(rearWheel(car).motorTorque, 0);
    EXPECT_NEAR(car.kmh(), 72 / std::pow(1.06f, 10), 1.5f);
    car.play(10);
    // A hundred more divisions by 1.06 would still leave about 0.12 km/h, so a speed below 0.01
    // means that the car is truly brought to rest.
    EXPECT_LT(car.kmh(), 0.01f);
}

TEST(PlayerController, SteeringTakesFiveStepsEachWayAndBothKeysHoldIt) {
    TestCar car;
    const auto angleAfter = [&](const CarControls& controls, int steps) {
        step(car, controls, steps);
        // Rounding removes the small float error, so the angles can be compared exactly.
        return roundToInt(car.controller->frontRightCollider->steerAngle);
    };
    // Full lock is 45 degrees in five steps, 9 a step, so two steps give -18.
    EXPECT_EQ(angleAfter({.left = true}, 2), -18);
    EXPECT_EQ(angleAfter({.left = true, .right = true}, 9), -18);
    // Going from -18 to 45 takes seven steps, and the other thirteen show that the angle stops at
    // full lock.
    EXPECT_EQ(angleAfter({.right = true}, 20), 45);
    // The wheel's right side points to 90 degrees when it is straight, so 135 shows the mesh
    // turned by the same 45.
    EXPECT_NEAR(yawOf(car.controller->frontLeftMesh->pose().right()), 135, 0.5f);
    // Released, the wheel comes back by 9 a step: 45 - 4 * 9 = 9, and one more step reaches 0.
    EXPECT_EQ(angleAfter({}, 4), 9);
    EXPECT_EQ(angleAfter({}, 1), 0);
}

TEST(PlayerController, TheHandbrakeLoosensTheTyresAndTouchRegainsGripSooner) {
    const struct {
        Controls controls;
        float recovery;
    } cases[] = {{Controls::Keys, 1.5f}, {Controls::Touch, 0.22f}};
    for (const auto& [controls, recovery] : cases) {
        TestCar car({.settings = CarSettingsCreator{._drift_value = 5}, .controls = controls});
        // The first step leaves the grip as it was. The next twenty add 2, or 0.1 each, and the
        // growth ends at the drift value of 5.
        step(car, {.handbrake = true});
        EXPECT_FLOAT_EQ(looseness(car), 1);
        step(car, {.handbrake = true}, 20);
        EXPECT_NEAR(looseness(car), 3, 0.01f);
        car.play(2);
        EXPECT_NEAR(looseness(car), 5, 0.11f);

        // Compares the whole friction curve, so the grip counts as regained only when it equals
        // the chassis data exactly.
        const auto recovered = [&] { return rearWheel(car).sidewaysFriction == playerChassis.rearSideways; };
        EXPECT_NEAR(car.driveUntil(throttle, recovered), recovery, 0.06f);
    }
}

TEST(PlayerController, EachHeldControlScoresAPointAStepWhileTheCarSlides) {
    TestCar car({.wire = [](Scene& scene, controllthecar& controller) {
        // An old score from before the start, which must be back at 0 once the car exists.
        scene.engine().store().set(keys::driftScore, 77);
        controller._drift_Text = addLoose<Text>(scene);
    }});
    EXPECT_EQ(car.store().get(keys::driftScore), 0);
    startDrifting(car);

    // Chosen to stop one point short of 35000: ten steps at two points each give 34979 + 20 =
    // 34999.
    car.controller->_drift_scores = 34979;
    step(car, drift, 10);
    EXPECT_EQ(car.store().get(keys::driftScore), 34999);
    EXPECT_FALSE(car.store().has(keys::bigScoreReached));
    // Without the throttle a step is worth one point, which lands exactly on 35000.
    step(car, {.right = true, .handbrake = true});
    EXPECT_EQ(car.controller->_drift_Text->text(), "35000");
    EXPECT_TRUE(car.store().has(keys::bigScoreReached));

    car.controller->useDrift = false;
    step(car, drift, 10);
    EXPECT_EQ(car.store().get(keys::driftScore), 35000);
}

TEST(PlayerController, OutOfControlTheCarStopsTidilyAndScoresNothing) {
    for (const Controls controls : {Controls::Keys, Controls::Touch}) {
        TestCar car({.controls = controls});
        startDrifting(car);
        const int score = car.controller->_drift_scores;
        // The drift controls are still held here, so the car has to stop against them.
        car.controller->inControl = false;
        car.play(3);
        EXPECT_LT(car.kmh(), 0.1f);
        EXPECT_EQ(car.controller->_drift_scores, score);

        car.drive(throttle, 0.1);
        car.controller->inControl = true;
        car.play(2);
        EXPECT_GT(car.kmh(), 20);
        // The tyres were loose from the drift when control was taken away, and must be back at
        // their own grip.
        EXPECT_FLOAT_EQ(looseness(car), 1);
    }
}

TEST(PlayerController, OnlyAFinishTriggerShowsTheFinish) {
    TestCar car({.wire = [](Scene& scene, controllthecar& controller) {
        controller._finish = scene.create("result");
        controller._finish->setActive(false);
        controller._drift_scores = 12;
        // The car passes the untagged gate at 10 first. Had that one counted, the run would have
        // ended some 30 metres earlier.
        for (const float z : {10.0f, 40.0f}) {
            Object& gate = scene.create("gate", {{0, 0, z}});
            gate.add<Collider>(Collider::Box{{10, 5, 0.1f}}).isTrigger = true;
            if (z > 10) gate.tag = tags::finish;
        }
    }});
    car.driveUntil(throttle, [&] { return car.controller->_finish->active(); });
    // The car's front reaches the gate at 40 before its middle does, hence about 38.
    EXPECT_NEAR(car.pose().position.z, 38, 1);
    EXPECT_EQ(car.store().get(keys::driftScore), 12);
}

void wireEffects(Scene& scene, controllthecar& controller) {
    // The clip is 100 seconds long, so a sound that falls silent was stopped and did not simply
    // run out.
    const auto clip = makeAsset(AudioClip{.length = 100});
    controller.useEffects = controller.useUI = controller.useSounds = controller.useExhaust = true;
    controller.RLWParticleSystem = addLoose<ParticleSystem>(scene);
    controller.RRWParticleSystem = addLoose<ParticleSystem>(scene);
    controller.carSpeedText = addLoose<Text>(scene);
    controller.carEngineSound = addLoose<AudioSource>(scene);
    controller.tireScreechSound = addLoose<AudioSource>(scene);
    controller.tireScreechSound->clip = controller._exhaust_sound = clip;
    controller._effect_exhaust = scene.create("flash");
    controller._effect_exhaust->setActive(false);
}

TEST(PlayerController, TheLabelSoundsAndSmokeFollowTheDriving) {
    TestCar car({.wire = wireEffects});
    const controllthecar& controller = *car.controller;
    car.drive({.reverse = true}, 10);
    EXPECT_NEAR(std::stoi(controller.carSpeedText->text()), 45, 1);
    EXPECT_NEAR(controller.carEngineSound->pitch, 1.5f, 0.03f);
    EXPECT_FALSE(controller.tireScreechSound->isPlaying());

    startDrifting(car);
    EXPECT_TRUE(controller.tireScreechSound->isPlaying());
    EXPECT_TRUE(controller.RRWParticleSystem->isPlaying());
    // The release must silence the tyres and end the smoke within 0.3 seconds.
    car.drive({}, 0.3);
    EXPECT_FALSE(controller.tireScreechSound->isPlaying());
    EXPECT_FALSE(controller.RRWParticleSystem->isPlaying());
}

TEST(PlayerController, TheExhaustFlashesBrieflyEverySevenAndAHalfSeconds) {
    TestCar car({.wire = wireEffects});
    const Object& flash = *car.controller->_effect_exhaust;
    EXPECT_LT(car.driveUntil(throttle, [&] { return flash.active(); }), 0.05f);
    EXPECT_NEAR(car.driveUntil(throttle, [&] { return !flash.active(); }), 0.1f, 0.03f);
    // An extra call between two flashes must not upset the rhythm: 0.1 + 7.4 seconds still make
    // 7.5 from one flash to the next.
    car.controller->AstralStep();
    EXPECT_NEAR(car.driveUntil(throttle, [&] { return flash.active(); }), 7.4f, 0.05f);
}

TEST(PlayerController, WithEffectsSwitchedOffADriftScoresWithoutSmoke) {
    TestCar car({.wire = [](Scene& scene, controllthecar& controller) {
        // The parts and the effects switch are all in place, so only the stored setting can keep
        // the smoke away.
        wireEffects(scene, controller);
        scene.engine().store().set(keys::effectsOff, "off");
    }});
    startDrifting(car);
    EXPECT_FALSE(car.controller->RLWParticleSystem->isPlaying());
    EXPECT_GT(car.controller->_drift_scores, 0);
}

TEST(PlayerController, MissingPartsAreWarnedOfAndTheKeysStillDrive) {
    TestCar car({.wire = [](Scene&, controllthecar& controller) {
        // Every feature is switched on without the parts it needs. Each must give a warning and
        // leave the rest of the car working.
        controller.useTouchControls = controller.useUI = controller.useSounds = controller.useEffects = true;
        controller.handbrakeButton = controller.rearLeftMesh = nullptr;
    }});
    // A raw key event, unlike hold, tests that the keyboard takes over when the touch controls
    // cannot be used.
    car.engine().input().push(KeyEvent{Key::Up, true});
    car.play(2);
    EXPECT_GT(car.kmh(), 20);
    for (const char* part : {"Touch controls", "wheel update", "speed label", "sounds", "drift effects"})
        EXPECT_THAT(car.logged(), Contains(HasSubstr(part)));
}

TEST(HoldButton, ShrinksWhileHeldAndLetsGoWhenHidden) {
    TestGame game;
    auto& button = addLoose<KestruneTouchInput>(game.scene());
    button.object().setLocalScale(Vec3(2));
    game.playFrames();
    // Scaling is off by default, so this first press leaves the size alone.
    button.ButtonDown();
    EXPECT_EQ(button.object().localScale(), Vec3(2));

    button.changeScaleOnPressed = true;
    button.ButtonDown();
    // Pressed, the button has 85 per cent of its size: 2 * 0.85 = 1.7.
    EXPECT_EQ(button.object().localScale(), Vec3(1.7f));
    // Hiding has to do the work of a release: the pressed flag is cleared and the old size comes
    // back.
    button.object().setActive(false);
    EXPECT_FALSE(button.buttonPressed);
    EXPECT_EQ(button.object().localScale(), Vec3(2));
}

}  // namespace
}  // namespace cs
