/*
 * Builds the common placements and starts the tweens that change a widget's position, scale and
 * opacity. Each tween gets a pair of functions that read and write the live value through `this`.
 */
#include "platform/ui/rect_transform.h"

#include "platform/engine.h"
#include "platform/ui/ui.h"

namespace cs {

Placement Placement::at(Vec2 point, Vec2 size, Vec2 margin) {
    // The factor is 1 at the left or top, 0 in the middle and -1 at the right or bottom, so a
    // positive margin points inwards on either side.
    return {point, point, point, margin * (1.0f - 2.0f * point), size};
}

Placement Placement::fill(Insets margin) {
    // Margins of 10 left and 4 right in a parent 100 wide give a shift of 3 and a size of -14: 86
    // wide, from 10 to 96.
    const Vec2 shift = Vec2(margin.left - margin.right, margin.top - margin.bottom) / 2.0f;
    return {.anchoredPosition = shift, .size = -margin.total()};
}

Placement Placement::across(Vec2 point, float height, Vec2 margin) {
    // Once the anchors are pulled apart, the negative width is taken off the parent's, one margin
    // at each end.
    Placement bar = at({0.5f, point.y}, {-2 * margin.x, height}, margin);
    bar.anchorMin.x = 0;
    bar.anchorMax.x = 1;
    return bar;
}

Placement Placement::moved(Vec2 offset) const {
    Placement copy = *this;
    copy.anchoredPosition += offset;
    return copy;
}

Placement Placement::floated() const {
    Placement copy = *this;
    copy.floating = true;
    return copy;
}

void RectTransform::slideTo(Vec2 position, float seconds, Ease ease, float delay) {
    const auto read = [this] { return anchoredPosition; };
    const auto write = [this](Vec2 value) { anchoredPosition = value; };
    engine().ui().tweens().start({this, "position", read, write, position, seconds, ease, -delay});
}

void RectTransform::scaleTo(float scale, float seconds, Ease ease, float delay) {
    // Tweens carry a `Vec2`, so z is dropped here and written back as 1.
    const auto read = [this] { return Vec2(object().localScale()); };
    const auto write = [this](Vec2 value) { object().setLocalScale({value, 1}); };
    engine().ui().tweens().start({this, "scale", read, write, Vec2(scale), seconds, ease, -delay});
}

void RectTransform::fadeTo(float target, float seconds, Ease ease, float delay) {
    // The single value fills both components, and only x is read back.
    const auto read = [this] { return Vec2(opacity); };
    const auto write = [this](Vec2 value) { opacity = value.x; };
    engine().ui().tweens().start({this, "opacity", read, write, Vec2(target), seconds, ease, -delay});
}

void RectTransform::stopTweens() {
    engine().ui().tweens().stopAllOf(*this);
}

Object& addRect(Object& parent, std::string name, const Placement& placement) {
    // Returns the new child, not `parent`.
    return parent.addChild(std::move(name)).add<RectTransform>(placement).object();
}

}  // namespace cs
