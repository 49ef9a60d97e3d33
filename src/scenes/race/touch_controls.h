#pragma once

#include "scenes/kit/widget.h"

namespace cs {

/// The driving buttons. Each has an `EventTrigger`, and lights up while it is held.
struct TouchControls {
    Widget root;
    Widget left, right, reverse, handbrake, throttle;
};

TouchControls addTouchControls(Widget screen);

class CameraInteriorSmoothLooking;
class PlayerController;

/// Lets the buttons drive `car` while they are held, and the steering ones turn the cockpit's wheel.
void driveByTouch(const TouchControls& buttons, PlayerController& car, CameraInteriorSmoothLooking& cockpit);

}  // namespace cs
