#pragma once

#include "content/cars/panels.h"

namespace cs {

/// The right half of a wing or a spoiler, which reaches down to the bodywork.
void addWing(MeshBuilder& mesh, const BodyKit::Wing& wing, const Palette& palette, const Panels& panels);

}  // namespace cs
