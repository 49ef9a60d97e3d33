#pragma once

#include "driving/events/horns.h"

// The horns of the hot rod in the night yard. Each sounds from its own child of the object given.

namespace cs {

/// Sounds now and then, heard from the car across the yard.
BeepBeepVGolove& addRandomHorn(Object& car);
/// Sounds each time `shot` is switched on, heard everywhere alike.
BeepBeepInCutScene& addCutSceneHorn(Object& shot);

}  // namespace cs
