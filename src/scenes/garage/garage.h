#pragma once

#include "platform/scene/scene.h"

namespace cs {

/// Where the player buys, chooses and upgrades cars and wheels.
void buildGarage(Scene& scene);

}  // namespace cs
