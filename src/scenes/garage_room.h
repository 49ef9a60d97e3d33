#pragma once

#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace cs {

struct GarageRoom {
    /// Where a car's object belongs when it stands on the platform: `addCarLooks(*room.showSpot, model)`.
    Ref<Object> showSpot;
    Ref<Camera> camera;  ///< The main camera. It keeps the car clear of the left of the screen.
};

/// The workshop behind the boot screen and the menu, with its light and its camera.
GarageRoom addGarageRoom(Scene& scene);

}  // namespace cs
