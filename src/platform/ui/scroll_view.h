#pragma once

#include "platform/ui/control.h"

namespace cs {

/// Lets its object's children be longer than the object, masks them, and moves them by drag and wheel.
/// Put it beside a `Column`, `Row` or `Grid`, on an object whose placement limits its length.
class ScrollView : public Control {
public:
    enum Axis { Horizontal, Vertical };

    explicit ScrollView(Axis axis = Vertical) : axis(axis) {}

    const Axis axis;
    Color barColor = colors::white.withAlpha(0.3f);

    /// Units scrolled from the start.
    float offset() const { return std::clamp(offset_, 0.0f, range_); }
    void scrollTo(float offset);
    /// Shows the end, and goes on doing so as the content grows, until the player scrolls.
    void scrollToEnd() { scrollTo(INFINITY); }
    /// Called by the layout: by how much the content is longer than the view.
    void setRange(float range) { range_ = range; }

    void paint(Painter& painter) override;
    Shade shade() const override { return {}; }

private:
    void onUpdate() override;
    void onPointer(PointerEventKind kind, const PointerEventData& data) override;
    bool takesDrag(Vec2 direction) const override;
    bool onWheel(Vec2 notches) override;
    void scrollBy(float distance) { offset_ = std::clamp(offset() + distance, 0.0f, range_); }

    float offset_ = 0;
    float range_ = 0;
    float dragged_ = 0;  ///< Units, in this frame.
    float speed_ = 0;    ///< Units a second.
};

}  // namespace cs
