#pragma once

#include "scenes/chase/pursuit.h"

namespace cs {

/// The spawners on the roads, the cars that come from behind at the difficulty's pace, and the road blocks.
void addPoliceSpawns(const Drive& drive, const Pursuit& pursuit, const ChaseData& chase);

}  // namespace cs
