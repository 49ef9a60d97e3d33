/*
 * Builds a car in a scene and drives it through the input that a player would use, keys or touch
 * buttons. `hold` sends only what differs from the controls held before, and the driving methods
 * call it and then play frames. Controls therefore stay down after a method returns, until a later
 * call releases them.
 */
#include "support/test_car.h"

#include "common/keys.h"
#include "platform/input/input.h"

namespace cs {

namespace {

// One row per control, so that the constructor and `hold` walk the same pairs: a row's button is
// created in one and pressed in the other.
constexpr struct {
    bool CarControls::*control;
    Key key;
    Ref<Object> PlayerController::*button;
} bindings[] = {{&CarControls::throttle, Key::W, &PlayerController::throttleButton},
                {&CarControls::reverse, Key::S, &PlayerController::reverseButton},
                {&CarControls::left, Key::A, &PlayerController::turnLeftButton},
                {&CarControls::right, Key::D, &PlayerController::turnRightButton},
                {&CarControls::handbrake, Key::Space, &PlayerController::handbrakeButton}};

}  // namespace

TestCar::TestCar(const CarSetup& setup) {
    // The upgrades are stored before the scene is built, so they are already there when the car's
    // components are created.
    store().set(keys::engineUpgrade, setup.engineUpgrade);
    store().set(keys::gripUpgrade, setup.gripUpgrade);
    build([&](Scene& scene) {
        addGround(scene, setup.ground);
        Object& car = scene.create("car", standingAt(setup.ground, playerChassis));
        std::array<Ref<Object>, 4> wheels;
        for (Ref<Object>& wheel : wheels) wheel = car.addChild("wheel");
        controller = makePlayerDriven(car, wheels);
        body = car.get<RigidBody>();

        if (setup.settings) controller->_car_settings = makeAsset(*setup.settings);
        controller->useTouchControls = setup.controls == Controls::Touch;
        for (const auto& binding : bindings)
            (*controller).*binding.button = scene.create("button").add<KestruneTouchInput>().object();
        // Runs last in the build, when the controller already has its settings and buttons to be
        // wired against or replaced.
        if (setup.wire) setup.wire(scene, *controller);
    });
    playFrames();
}

void TestCar::hold(const CarControls& controls) {
    for (const auto& binding : bindings) {
        const bool down = controls.*binding.control;
        // Going from throttle alone to throttle and left sends one press, for left; the throttle
        // gets no second one.
        if (down == held_.*binding.control) continue;
        if (controller->useTouchControls) {
            KestruneTouchInput& button = *((*controller).*binding.button)->get<KestruneTouchInput>();
            down ? button.ButtonDown() : button.ButtonUp();
        } else {
            engine().input().push(KeyEvent{binding.key, down});
        }
    }
    held_ = controls;
}

void TestCar::drive(const CarControls& controls, double seconds) {
    hold(controls);
    play(seconds);
}

float TestCar::driveUntil(const CarControls& controls, const std::function<bool()>& done, float limit) {
    hold(controls);
    double seconds = 0;
    // If `done` holds at once, no frame is played and the result is 0.
    for (; seconds < limit && !done(); seconds += frameLength) playFrames();
    return static_cast<float>(seconds);
}

void TestCar::cruise(float targetKmh, CarControls controls, double seconds) {
    for (int frame = 0; frame < roundToInt(seconds / frameLength); ++frame) {
        // Decided anew before each frame, so whatever throttle the caller passed is overwritten.
        controls.throttle = kmh() < targetKmh;
        drive(controls, frameLength);
    }
}

void TestCar::rollAt(float speedKmh) {
    const Pose start = pose();
    hold({.throttle = true});
    // For 30 frames, half a second, the throttle turns the wheels while the car is put back where
    // it began. Pose and velocity are set after each frame, so the last pass leaves the car at its
    // start with exactly the speed asked for, and the throttle still held.
    for (int frame = 0; frame < 30; ++frame) {
        playFrames();
        body->object().teleport(start);
        body->velocity = start.forward() * (speedKmh / kmhPerMetrePerSecond);
        body->angularVelocity = {};
    }
}

}  // namespace cs
