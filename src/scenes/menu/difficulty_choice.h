#pragma once

#include "scenes/kit/widget.h"

namespace cs {

/// The three difficulties, each with what it makes of a solo run whose easy target is `baseTarget`.
void addDifficultyChoice(Widget parent, int baseTarget);

}  // namespace cs
