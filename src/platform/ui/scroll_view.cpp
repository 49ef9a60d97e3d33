#include "platform/ui/scroll_view.h"

#include "platform/core/clock.h"

namespace cs {

namespace {

constexpr float unitsPerNotch = 90;
constexpr float friction = 4;       ///< The rate per second at which a fling dies away.
constexpr float followRate = 25;    ///< The rate per second at which the speed follows the pointer's.
constexpr float restingSpeed = 10;  ///< Units a second.
constexpr float barThickness = 4;

}  // namespace

void ScrollView::scrollTo(float offset) {
    offset_ = offset;
    speed_ = 0;
}

void ScrollView::paint(Painter& painter) {
    if (range_ <= 0) return;
    const Vec2 size = painter.size();
    const float shrink = size[axis] / (size[axis] + range_);
    Rect bar{size - barThickness, size};
    bar.min[axis] = offset() * shrink;
    bar.max[axis] = (offset() + size[axis]) * shrink;
    painter.fillRect(bar, barColor, barThickness);
}

void ScrollView::onUpdate() {
    const float seconds = clock().unscaledDelta();
    const float dragged = std::exchange(dragged_, 0);
    if (pressed() || dragged != 0) {
        if (seconds > 0) speed_ = blend(speed_, dragged / seconds, damping(followRate, seconds));
    } else if (std::abs(speed_) > restingSpeed) {
        scrollBy(speed_ * seconds);
        speed_ *= 1 - damping(friction, seconds);
    }
}

void ScrollView::onPointer(PointerEventKind kind, const PointerEventData& data) {
    if (kind == PointerEventKind::Down) speed_ = 0;
    if (kind != PointerEventKind::Drag) return;
    scrollBy(-data.delta[axis]);
    dragged_ -= data.delta[axis];
}

bool ScrollView::takesDrag(Vec2 direction) const {
    return range_ > 0 && std::abs(direction[axis]) >= std::abs(direction[1 - axis]);
}

bool ScrollView::onWheel(Vec2 notches) {
    // An ordinary wheel moves a sideways list too.
    scrollBy(((axis == Horizontal ? notches.x : 0) - notches.y) * unitsPerNotch);
    speed_ = 0;
    return range_ > 0;
}

}  // namespace cs
