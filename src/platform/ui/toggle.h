#pragma once

#include <limits>

#include "platform/ui/control.h"

namespace cs {

/// An on/off switch, drawn at the right of its rectangle. All of the rectangle is clickable.
class Toggle : public Control {
public:
    explicit Toggle(const ControlStyle& style = {}) : style(style) {}

    ControlStyle style;
    Event<bool> onChanged;

    bool isOn() const { return on_; }
    /// Tells the listeners if that is a change.
    void setOn(bool on);

    void paint(Painter& painter) override;
    float preferredWidth() const override;
    float preferredHeight(float) const override { return style.height; }

private:
    void onPointer(PointerEventKind kind, const PointerEventData&) override;

    bool on_ = false;
    double clickedAt_ = -std::numeric_limits<double>::infinity();
};

}  // namespace cs
