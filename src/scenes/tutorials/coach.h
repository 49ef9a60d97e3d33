#pragma once

#include "scenes/race/race.h"

namespace cs {

/// How the bends are to be taken.
enum class Cornering { Drifting, Gripping };

/// Tells the player, one hint at a time, what to press for the road ahead. The hints are "hint-<name>".
void addCoach(const Race& race, Cornering cornering);

}  // namespace cs
