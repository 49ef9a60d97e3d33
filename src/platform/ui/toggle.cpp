/*
 * Flips its state at once on a click and lets only the drawing lag behind, worked out afresh at
 * each paint from the time of the last click.
 */
#include "platform/ui/toggle.h"

#include "platform/core/clock.h"

namespace cs {

namespace {

constexpr Vec2 trackSize{76, 40};
constexpr float knobRadius = 15;
constexpr float flipSeconds = 0.15f;

}  // namespace

void Toggle::setOn(bool on) {
    if (std::exchange(on_, on) != on) onChanged(on);
}

void Toggle::paint(Painter& painter) {
    // Before the first click the time passed is infinite, which eased clamps to 1, so the switch
    // is drawn at rest. Halfway through a flip to on, the share is 1 - 0.5³ = 0.875 and the knob
    // is at 20 + 36 × 0.875 = 51.5.
    const float flipped =
        eased(Ease::Out, static_cast<float>(clock().unscaledNow() - clickedAt_) / flipSeconds);
    const float onShare = on_ ? flipped : 1 - flipped;
    const Vec2 corner = (painter.size() - trackSize) * anchor::right;
    const float radius = trackSize.y / 2;
    painter.fillRect({corner, corner + trackSize}, blend(style.surface, style.accent, onShare), radius);
    painter.disc(corner + Vec2(blend(radius, trackSize.x - radius, onShare), radius), knobRadius,
                 style.text.color);
}

float Toggle::preferredWidth() const {
    return trackSize.x;
}

void Toggle::onPointer(PointerEventKind kind, const PointerEventData&) {
    if (kind != PointerEventKind::Click) return;
    clickedAt_ = clock().unscaledNow();
    setOn(!on_);
}

}  // namespace cs
