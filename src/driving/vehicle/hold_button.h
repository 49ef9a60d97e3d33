#pragma once

#include "frontend/helpers/held_widget.h"

namespace cs {

/// An on-screen button that counts for as long as it is held.
class KestruneTouchInput : public HeldWidget {
public:
    KestruneTouchInput() : HeldWidget(heldScale) {}

private:
    static constexpr float heldScale = 0.85f;

    void resize(Vec3 scale) override { object().setLocalScale(scale); }

    void onDisable() override {
        // A hidden button does not hear the finger lift, and would hold its control down for good.
        if (buttonPressed) ButtonUp();
    }
};

}  // namespace cs
