/*
 * Paints a row of slanted lights that fills from the left over the given seconds. Each frame is
 * worked out afresh from the time since creation, so a late frame does not slow the strip.
 */
#include "scenes/boot/rev_lights.h"

#include "platform/core/clock.h"
#include "platform/ui/painter.h"
#include "scenes/kit/theme.h"

namespace cs {

namespace {

constexpr int lightCount = 16;
constexpr float litShare = 0.7f;  // Of the step from one light to the next.
constexpr float slant = 8;        // Units.

}  // namespace

void RevLights::onCreate() {
    createdAt_ = clock().now();
}

void RevLights::paint(Painter& painter) {
    const float lit = lightCount * static_cast<float>(clock().now() - createdAt_) / seconds_;
    // The slant is taken off the width first, so the leaning top of the last light stays inside.
    const float step = (painter.size().x - slant) / lightCount;
    const float foot = painter.size().y;
    for (int light = 0; light < lightCount; ++light) {
        const float left = light * step;
        const float right = left + step * litShare;
        const Vec2 corners[] = {{left + slant, 0}, {right + slant, 0}, {right, foot}, {left, foot}};
        const Color glow = blend(theme::gold, theme::accentDeep, fraction(0, lightCount - 1, light));
        // Halfway through, `lit` is 8: light 7 gets a share of 1 and light 8 gets 0. Lights
        // further off get shares outside 0 to 1, which `blend` is relied on to hold to its ends.
        painter.polygon(corners, blend(theme::hairline, glow, lit - light));
    }
}

}  // namespace cs
