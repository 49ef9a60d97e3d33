#pragma once

#include "driving/cameras/cockpit.h"
#include "driving/cameras/views.h"
#include "scenes/cars/player_car.h"

namespace cs {

struct CarCameras {
    Ref<CameraChange> views;
    /// The scene still has to give it the speed label and any steering buttons.
    Ref<CameraInteriorSmoothLooking> cockpit;
};

/// The trailing view and the cockpit view of the player's car.
CarCameras addCarCameras(Scene& scene, const PlayerCar& car);

/// The swing round the car that opens a race. Add it after the car's cameras, which it overrules at first.
void addIntroCamera(Scene& scene, const PlayerCar& car);

/// A camera beyond the finish line that takes over, and watches the car roll out, when it is switched on.
Object& addFinishCamera(Scene& scene, const PlayerCar& car, const CarCameras& cameras, const Pose& finish);

}  // namespace cs
