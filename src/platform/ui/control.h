#pragma once

#include "platform/input/input.h"
#include "platform/scene/event.h"
#include "platform/ui/graphic.h"
#include "platform/ui/painter.h"

namespace cs {

/// `Up` always follows a `Down`, even if the widget was hidden, locked or covered in between.
/// `Click` follows the `Up` if the pointer is still on the widget and nothing else took the drag.
enum class PointerEventKind { Down, Up, Click, Enter, Exit, Drag };

struct PointerEventData {
    int pointer = PointerEvent::mouse;
    Vec2 position{};  ///< Units from the widget's top left corner.
    Vec2 delta{};     ///< Units moved since the last event.
    Vec2 size{};      ///< The widget's.
};

/// A widget that takes the presses on its rectangle and on its children's graphics.
class Control : public Graphic {
public:
    Control() { blocksPointer = true; }

    /// A locked control ignores presses, and still keeps them from what lies behind it.
    bool interactable = true;
    /// Off for one that is only ever locked for a moment, and would flicker.
    bool dimsWhenLocked = true;

    bool usable() const { return live() && interactable; }
    bool hovered() const { return pointersOver_ > 0; }
    bool pressed() const { return pointersDown_ > 0; }

    /// How its state shows on its object and everything below.
    virtual Shade shade() const;

private:
    friend class InputRouter;

    virtual void onPointer(PointerEventKind, const PointerEventData&) {}
    /// Whether it wants a drag that sets out in that direction. If not, a control round it may take over.
    virtual bool takesDrag(Vec2 /*direction*/) const { return false; }
    /// Returns whether it used the wheel. If not, the controls round it are asked.
    virtual bool onWheel(Vec2 /*notches*/) { return false; }
    // For the control that has the keyboard.
    virtual void onKey(const KeyEvent&) {}
    virtual void onText(std::string_view) {}
    virtual void onFocusLost() {}

    int pointersOver_ = 0;
    int pointersDown_ = 0;
};

/// The look of the controls that paint themselves.
struct ControlStyle {
    Color surface = Color::hex(0x2a2f3d);  ///< Opaque for a dropdown, whose list lies over other widgets.
    Color accent = Color::hex(0xff5a36);
    float cornerRadius = 12;
    float height = 66;  ///< Units, unless its placement says otherwise.
    float textMargin = 20;
    TextStyle text{.align = anchor::left};
};

}  // namespace cs
