#pragma once

#include "driving/vehicle/chassis.h"
#include "driving/vehicle/player_controller.h"

namespace cs {

/// The balance is narrow: a little less rear grip or mass, or a higher origin, and a slide takes seconds to
/// end. So all the player's cars share it. The rear asymptote has to exceed the front peak, or a slide never
/// ends at all.
inline constexpr ChassisData playerChassis{
    .mass = 1100,
    .inertiaPerKg = {1.5f, 1.2f, 0.45f},
    .originHeight = 0.40f,
    .track = 1.6f,
    .wheelbase = 2.6f,
    .wheelRadius = 0.34f,
    .suspensionTravel = 0.25f,
    .suspensionFrequency = 1.7f,
    .dampingRatio = 0.5f,
    .forward = {0.1f, 1.3f, 0.5f, 0.8f},
    .frontSideways = {0.55f, 1.55f, 0.85f, 0.5f},
    .rearSideways = {0.35f, 1.3f, 0.6f, 1.9f},
    .driftAssist = {.slideDamping = 2.5f, .dragRelief = 0.75f, .widestSlide = 44},
};

/// Gives `car` the player's chassis and tags.
Chassis addPlayerChassis(Object& car);
/// Gives `controller` the wheels that it drives, and the objects that it moves with them.
void takeWheels(PlayerController& controller, const Chassis& chassis,
                const std::array<Ref<Object>, 4>& wheelObjects);

/// Gives `car` the player's chassis and tags, and a controller that drives it and moves `wheelObjects`.
template <std::derived_from<PlayerController> Controller = controllthecar>
Controller& makePlayerDriven(Object& car, const std::array<Ref<Object>, 4>& wheelObjects) {
    const Chassis chassis = addPlayerChassis(car);
    Controller& controller = car.add<Controller>();
    takeWheels(controller, chassis, wheelObjects);
    return controller;
}

}  // namespace cs
