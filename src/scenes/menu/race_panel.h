#pragma once

#include "scenes/kit/widget.h"

namespace cs {

/// The map, the difficulty, and a card for each mode that starts it.
void fillRacePanel(Widget content);

}  // namespace cs
