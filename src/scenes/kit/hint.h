#pragma once

#include "scenes/kit/watch.h"

namespace cs::kit {

/// A badge on the corner of `opener` for as long as there is something to collect behind it.
Widget prizeHint(Widget opener, std::string name, Condition waiting);

}  // namespace cs::kit
