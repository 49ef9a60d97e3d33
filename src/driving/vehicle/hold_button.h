#pragma once

#include "platform/scene/object.h"

namespace cs {

/// An on-screen button that counts for as long as it is held. Bind its pointer-down and pointer-up events.
class KestruneTouchInput : public Component {
public:
    bool changeScaleOnPressed = false;
    bool buttonPressed = false;

    void ButtonDown() { setPressed(true); }
    void ButtonUp() { setPressed(false); }

private:
    static constexpr float scaleDownMultiplier = 0.85f;

    void onStart() override;
    void onDisable() override;

    void setPressed(bool pressed);

    Vec3 initialScale{1};
};

}  // namespace cs
