/*
 * Draws a value as a handle on a track and turns a press or drag back into a value. Both
 * directions measure between the same two ends, one handle radius in from each side, so the handle
 * comes to the pointer.
 */
#include "platform/ui/slider.h"

namespace cs {

namespace {

constexpr float handleRadius = 16;
constexpr float trackThickness = 10;

}  // namespace

void Slider::setValue(float value) {
    // NaN differs even from itself, so once stored it would make every later call look like a
    // change.
    value = std::isnan(value) ? 0 : clamp01(value);
    if (std::exchange(value_, value) != value) onChanged(value);
}

void Slider::paint(Painter& painter) {
    const Vec2 size = painter.size();
    // At a width of 232 the handle's centre runs from 16 to 216, so a value of 0.5 puts it at 116.
    const Vec2 handle{blend(handleRadius, size.x - handleRadius, value_), size.y / 2};
    const Rect track = Insets(0, (size.y - trackThickness) / 2).inside(painter.rect());
    painter.fillRect(track, style.surface, trackThickness);
    painter.fillRect({track.min, {handle.x, track.max.y}}, style.accent, trackThickness);
    painter.disc(handle, handleRadius, style.text.color);
}

void Slider::onPointer(PointerEventKind kind, const PointerEventData& data) {
    if (kind != PointerEventKind::Down && kind != PointerEventKind::Drag) return;
    setValue(fraction(handleRadius, data.size.x - handleRadius, data.position.x));
}

}  // namespace cs
