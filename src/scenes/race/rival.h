#pragma once

#include "driving/races/duel_start.h"
#include "scenes/race/race.h"

namespace cs {

/// Adds a rival of the chosen class, drawn as the scene starts, with its place on the HUD and the minimap. It
/// leaves the grid with the player, scores into the store, and parks in the run-off. Judging is the mode's.
randomrivalselect& addRival(const Race& race);

}  // namespace cs
