#pragma once

#include "platform/scene/object.h"

namespace cs {

/// A widget that knows whether it is held, and can shrink meanwhile. Bind its pointer-down and -up events.
class HeldWidget : public Component {
public:
    bool changeScaleOnPressed = false;
    bool buttonPressed = false;

    void ButtonDown() { setPressed(true); }
    void ButtonUp() { setPressed(false); }

protected:
    explicit HeldWidget(float heldScale) : scaleDownMultiplier(heldScale) {}

private:
    virtual void resize(Vec3 scale) = 0;

    void onStart() override { initialScale = object().localScale(); }

    void setPressed(bool pressed) {
        buttonPressed = pressed;
        if (changeScaleOnPressed) resize(pressed ? initialScale * scaleDownMultiplier : initialScale);
    }

    const float scaleDownMultiplier;
    Vec3 initialScale{1};
};

}  // namespace cs
