#include "driving/vehicle/hold_button.h"

namespace cs {

void KestruneTouchInput::onStart() {
    initialScale = object().localScale();
}

void KestruneTouchInput::onDisable() {
    // A hidden button does not hear the finger lift, and would hold its control down for good.
    if (buttonPressed) ButtonUp();
}

void KestruneTouchInput::setPressed(bool pressed) {
    buttonPressed = pressed;
    if (changeScaleOnPressed) object().setLocalScale(initialScale * (pressed ? scaleDownMultiplier : 1));
}

}  // namespace cs
