#pragma once

#include "scenes/kit/widget.h"

namespace cs {

/// What the player has, at the top right: cash, reputation and rating.
void addStatusBar(Widget screen);

}  // namespace cs
