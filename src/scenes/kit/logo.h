#pragma once

#include "scenes/kit/widget.h"

namespace cs::kit {

// The game's name over a pair of tyre marks, which are laid down each time it appears.

/// Large, on two lines.
Widget titleLogo(Widget parent);
/// On one line, to fit a top bar.
Widget smallLogo(Widget parent);

}  // namespace cs::kit
