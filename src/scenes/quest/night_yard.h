#pragma once

#include "platform/scene/scene.h"

namespace cs {

/// The Halloween night yard, played on foot: guide, fuel can, wiring, pump, key, and off in the hot rod.
void buildNightYard(Scene& scene);
/// The hot rod drives out of the yard, and the prize is paid.
void buildNightYardEscape(Scene& scene);

}  // namespace cs
