#pragma once

#include "platform/scene/scene.h"

namespace cs {

// The New Year's three challenges: how far a car gets in 65 s on the winter run, and how long it lasts
// against ten rams in the winter arena, from plain cars or from the police.

void buildWinterDistance(Scene& scene);
void buildWinterDerby(Scene& scene);
void buildWinterPolice(Scene& scene);

}  // namespace cs
