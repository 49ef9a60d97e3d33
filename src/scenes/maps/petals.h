#pragma once

#include "platform/core/color.h"
#include "platform/scene/object.h"

namespace cs {

/// Petals that drift down on a breeze, only ever where the current camera is looking.
void addPetals(Object& map, Color color);

/// Snow that falls slowly, in the same way.
void addSnowfall(Object& map, Color color);

}  // namespace cs
