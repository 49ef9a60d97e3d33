#pragma once

#include "driving/ai/car_controller.h"
#include "driving/vehicle/player_chassis.h"

namespace cs {

/// The player's running gear under a heavier car whose tyres do not let go.
inline constexpr ChassisData aiChassis = [] {
    ChassisData data = playerChassis;
    data.mass = 1500;
    // A parked car keeps its rear wheels locked until it rolls, so it has to be able to drag them.
    data.forward.asymptoteValue = 0.4f;
    data.frontSideways = {0.2f, 1.2f, 0.8f, 1.1f};
    data.rearSideways = {0.2f, 1.3f, 0.8f, 1.3f};
    data.driftAssist = {};
    return data;
}();

/// Gives `car` the AI's chassis and a controller for it, whose wheel objects are new and empty children.
/// `topSpeed` is in mph.
CarController& makeAiDriven(Object& car, float topSpeed);

}  // namespace cs
