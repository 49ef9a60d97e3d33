#pragma once

#include "platform/ui/control.h"

namespace cs {

/// A handle on a horizontal track, for a value from 0 to 1.
class Slider : public Control {
public:
    explicit Slider(const ControlStyle& style = {}) : style(style) {}

    ControlStyle style;
    Event<float> onChanged;

    float value() const { return value_; }
    /// Clamps it, and tells the listeners if that is a change.
    void setValue(float value);

    void paint(Painter& painter) override;
    float preferredHeight(float) const override { return style.height; }

private:
    void onPointer(PointerEventKind kind, const PointerEventData& data) override;
    bool takesDrag(Vec2) const override { return true; }

    float value_ = 0;
};

}  // namespace cs
