#pragma once

#include "scenes/kit/icon.h"
#include "scenes/kit/widget.h"

namespace cs::kit {

/// A control: what it does, its key, and its button on a touch screen.
struct Binding {
    const char* action;
    std::string_view key;
    Icon touchButton;
};

namespace bindings {
inline constexpr Binding throttle{"controls.throttle", "W", Icon::Throttle};
inline constexpr Binding brake{"controls.brake", "S", Icon::Brake};
inline constexpr Binding left{"controls.left", "A", Icon::Left};
inline constexpr Binding right{"controls.right", "D", Icon::Right};
inline constexpr Binding handbrake{"controls.handbrake", "Space", Icon::Handbrake};
inline constexpr Binding view{"controls.view", "C", Icon::Camera};
inline constexpr Binding reset{"controls.reset", "R", Icon::Restart};
inline constexpr Binding pause{"controls.pause", "Esc", Icon::Pause};
}  // namespace bindings

/// The key, or on a touch screen the button.
Widget bindingCap(Widget parent, const Binding& binding);
/// The cap, and what it does.
Widget bindingLine(Widget parent, const Binding& binding);

/// A panel that explains the keys, or on a touch screen the buttons, and how to drift.
Widget controlsGuide(Widget parent);

}  // namespace cs::kit
