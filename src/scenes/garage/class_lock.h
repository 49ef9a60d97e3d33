#pragma once

#include "common/car_class.h"
#include "scenes/kit/widget.h"

namespace cs {

/// Covers `covered`, and all that it holds so far, with the lock of that class: "lock-C" and so on. It says
/// what opens the class, and is looked at again whenever `covered` is switched on. Class D has no lock. The
/// `clear` edges of `covered` stay uncovered, for what has to stay in sight.
void addClassLock(Widget covered, CarClass carClass, Insets clear = {});

}  // namespace cs
