#pragma once

#include <optional>

#include "driving/races/route.h"
#include "driving/vehicle/car_controls.h"

namespace cs {

/// Drives a route with the player's five on/off controls, knowing no more than a player sees.
class Autopilot {
public:
    enum class Style {
        Drift,  ///< Takes the bends on the handbrake.
        Grip,   ///< Never touches it.
    };

    struct Car {
        Pose pose;
        Vec3 velocity;
        int driftMultiplier;
    };

    static constexpr double period = 0.1;  ///< Seconds of game time between decisions.

    explicit Autopilot(Style style = Style::Drift) : style_(style) {}

    /// What to hold for the next `period`. Use one autopilot for one run, and only once the car may move:
    /// it takes a car that does not answer the throttle to be stuck.
    CarControls decide(const Car& car, const Route& route);

private:
    /// The speed, in m/s, from which every bend ahead can still be made.
    float safeSpeed(const Car& car, const Route& route) const;
    bool wantsHandbrake(float speed, const Route& route) const;
    /// Counts the decisions spent at a standstill, and then those spent reversing.
    bool backingOut(float speed);

    Style style_;
    std::optional<float> along_;
    int stuckFor_ = 0;
    int backingFor_ = 0;
};

}  // namespace cs
