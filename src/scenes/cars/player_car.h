#pragma once

#include "driving/vehicle/car_recovery.h"
#include "driving/vehicle/player_controller.h"
#include "scenes/cars/car_looks.h"

namespace cs {

struct PlayerCar {
    Ref<Object> object;
    Ref<RigidBody> body;
    /// The scene still has to give it its labels (with `useUI`), its `_finish` and any touch buttons.
    Ref<controllthecar> controller;
    Ref<CarRecovery> recovery;
    Ref<Object> outside;  ///< The bodywork, which the cockpit view hides.
    Cockpit cockpit;
};

/// The player's car, ready to drive, with its looks, sounds and effects.
PlayerCar addPlayerCar(Scene& scene, const Pose& onGround);

}  // namespace cs
