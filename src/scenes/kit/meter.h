#pragma once

#include "scenes/kit/widget.h"

namespace cs::kit {

/// A bar that is filled by the share, from 0 to 1, that `reading` returns.
Widget meter(Widget parent, Color tint, std::function<float(const Store&)> reading);

}  // namespace cs::kit
