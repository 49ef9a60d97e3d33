#pragma once

#include "driving/vehicle/player_chassis.h"
#include "support/test_game.h"
#include "support/test_track.h"

namespace cs {

enum class Controls { Keys, Touch };

struct CarSetup {
    std::optional<CarSettingsCreator> settings = CarSettingsCreator{._drift_value = 2, ._max_speed = 190};
    int engineUpgrade = 0;
    int gripUpgrade = 0;
    Controls controls = Controls::Keys;
    Pose ground;                                        ///< The car starts in its middle.
    std::function<void(Scene&, controllthecar&)> wire;  ///< Called while the scene is built.
};

/// A game with the player's chassis and controller on open ground.
class TestCar : public TestGame {
public:
    explicit TestCar(const CarSetup& setup = {});

    Ref<controllthecar> controller;
    Ref<RigidBody> body;

    /// Presses and releases real keys or touch buttons.
    void hold(const CarControls& controls);
    void drive(const CarControls& controls, double seconds);
    /// Drives until `done`, asked before each frame, or for `limit` seconds. Returns the seconds it took.
    float driveUntil(const CarControls& controls, const std::function<bool()>& done, float limit = 60);
    /// Holds `controls`, with the throttle down only below `targetKmh`.
    void cruise(float targetKmh, CarControls controls, double seconds);
    /// Sets the car rolling straight ahead, with its wheels up to speed.
    void rollAt(float speedKmh);

    Pose pose() const { return body->object().pose(); }
    float kmh() const { return body->speed() * kmhPerMetrePerSecond; }
    /// Degrees between where the car points and where it goes.
    float slipAngle() const { return std::abs(yawOf(body->localVelocity())); }
    /// Degrees between the car's up and the world's.
    float tilt() const { return degrees(std::acos(std::min(pose().up().y, 1.0f))); }

private:
    CarControls held_;
};

}  // namespace cs
