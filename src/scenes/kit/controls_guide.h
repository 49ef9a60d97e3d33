#pragma once

#include "scenes/kit/widget.h"

namespace cs::kit {

/// A panel that explains the keys, or on a touch screen the buttons, and how to drift.
Widget controlsGuide(Widget parent);

}  // namespace cs::kit
