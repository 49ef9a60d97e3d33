#pragma once

#include "driving/vehicle/player_controller.h"
#include "playtest/autopilot.h"
#include "playtest/player.h"

namespace cs::playtest {

/// Lets the autopilot drive the player's car, through the keys or, on a touch screen, the driving buttons.
class Driver {
public:
    Driver(Engine& engine, Player& player) : engine_(engine), player_(player) {}

    /// With no style it lets go of the controls. It stays on through scene changes.
    void setStyle(std::optional<Autopilot::Style> style);
    /// Call it before each frame.
    void drive();

private:
    CarControls decide();
    void operate(const CarControls& controls);

    Engine& engine_;
    Player& player_;
    std::optional<Autopilot::Style> style_;
    Autopilot autopilot_;
    Ref<PlayerController> car_;
    Ref<Route> route_;
    CarControls held_;
    double nextDecision_ = 0;
};

}  // namespace cs::playtest
