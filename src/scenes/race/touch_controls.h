#pragma once

#include "scenes/kit/widget.h"

namespace cs {

/// The driving buttons. Each has an `EventTrigger`, and lights up while it is held.
struct TouchControls {
    Widget root;
    Widget left, right, reverse, handbrake, throttle;
};

TouchControls addTouchControls(Widget screen);

}  // namespace cs
