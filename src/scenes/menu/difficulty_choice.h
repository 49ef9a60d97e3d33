#pragma once

#include "scenes/kit/widget.h"

namespace cs {

/// The three difficulties, with the locks of those that the rating has outgrown.
void addDifficultyChoice(Widget parent);

}  // namespace cs
