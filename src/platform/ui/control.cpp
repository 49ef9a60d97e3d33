#include "platform/ui/control.h"

namespace cs {

Shade Control::shade() const {
    if (!interactable && dimsWhenLocked) return {.opacity = 0.5f, .saturation = 0.25f};
    if (!interactable || !hovered()) return {};
    return {.light = pressed() ? -0.22f : 0.1f};
}

}  // namespace cs
