#pragma once

#include <optional>

#include "platform/ui/control.h"

namespace cs {

/// Makes its object clickable. It has no look of its own: it lightens, darkens and dims the graphics on and
/// below its object when it is hovered, pressed and locked.
class Button : public Control {
public:
    explicit Button(std::optional<Key> shortcut = {}) : shortcut(shortcut) {}

    Event<> onClick;
    /// Clicks it, but only while a pointer could. Of several buttons with one key, the frontmost gets it.
    std::optional<Key> shortcut;

private:
    void onPointer(PointerEventKind kind, const PointerEventData&) override;
};

}  // namespace cs
