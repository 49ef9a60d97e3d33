#pragma once

#include "driving/cameras/cockpit.h"
#include "driving/vehicle/car_recovery.h"
#include "driving/vehicle/player_controller.h"
#include "garage/catalogue/catalogue.h"
#include "scenes/cars/car_looks.h"

namespace cs {

struct PlayerCar {
    Ref<Object> object;
    Ref<RigidBody> body;
    /// The scene still has to give it its labels (with `useUI`), its `_finish` and any touch buttons.
    Ref<PlayerController> controller;
    Ref<CarRecovery> recovery;
    /// Switches for the bodywork and for the cockpit, which starts off.
    Ref<Object> outside, inside;
    Ref<Object> eye;  ///< The driver's.
    /// The scene still has to give it its camera, the points that it looks at and the speed label.
    Ref<CameraInteriorSmoothLooking> cockpit;
};

/// The car that the player has selected, ready to drive, with its wheels, sounds and effects. Its looks and
/// its settings arrive when the scene has been built, before anything starts.
PlayerCar addPlayerCar(Scene& scene, const Pose& onGround);

/// Makes `object`, which `controller` drives, that variant on the stock wheels, with its sounds and effects,
/// all at once: a car of a room, which every player's game builds alike.
PlayerCar fitRoomCar(Object& object, PlayerController& controller, const CarVariant& variant);

}  // namespace cs
