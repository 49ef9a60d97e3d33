#include "platform/ui/control.h"

namespace cs {

Shade Control::shade() const {
    if (!interactable) return {.opacity = 0.5f, .saturation = 0.25f};
    if (!hovered()) return {};
    return {.light = pressed() ? -0.22f : 0.1f};
}

}  // namespace cs
