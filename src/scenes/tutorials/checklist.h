#pragma once

#include "driving/races/tutorials.h"
#include "scenes/race/race.h"

namespace cs {

/// Takes the score board's place with the six controls. It reports each to `judge` as the player uses it, by
/// key or by touch, and ticks it off: "used-<control>".
void addChecklist(const Race& race, Control_Learning& judge);

}  // namespace cs
