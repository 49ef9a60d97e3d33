/*
 * Draws the HUD's moving parts from the numbers that its labels show. The score's flare works out
 * its heat in the late update and uses it when painting, while the target bar, the speed arc and
 * the alarm do all their work as they paint. A label that holds no number counts as 0 throughout,
 * which leaves a gauge at rest instead of failing.
 */
#include "scenes/race/gauges.h"

#include "platform/core/clock.h"
#include "platform/core/parse.h"
#include "platform/ui/painter.h"
#include "scenes/race/race_theme.h"

namespace cs {

namespace {

/// 0 if the label shows no number.
int reading(const Text& label) {
    return parseInteger(label.text()).value_or(0);
}

/// From amber at the left of `rect` to red at its right.
Brush heatAcross(const Rect& rect) {
    return {theme::fire.top, theme::fire.bottom, rect.min, {rect.max.x, rect.min.y}};
}

}  // namespace

void ScoreFlare::onLateUpdate() {
    constexpr float linger = 0.25f;                 // s; bridges the gaps between points
    constexpr float riseRate = 8, fallRate = 2.5f;  // per second
    constexpr float swell = 0.16f;

    const int score = reading(*score_);
    // Only a rise restarts the timer; a score that falls back to 0 does not. After the last point
    // the heat holds for 0.25 s and then takes 0.4 s (1 / 2.5) to fade, against 0.125 s (1 / 8) to
    // build up.
    sinceRise_ = score > std::exchange(lastScore_, score) ? 0 : sinceRise_ + deltaTime();
    const bool rising = sinceRise_ < linger;
    heat_ = moveTowards(heat_, rising ? 1 : 0, (rising ? riseRate : fallRate) * deltaTime());
    score_->color = blend(theme::ink, theme::gold, heat_);
    // Scales the label alone, not the holder that this component sits on, so the glow keeps its
    // size.
    score_->object().setLocalScale(Vec3(1 + swell * eased(Ease::Overshoot, heat_)));
}

void ScoreFlare::paint(Painter& painter) {
    // Negative insets, so the glow reaches beyond the holder.
    constexpr Insets reach{-24, -20};
    painter.glow(reach.inside(painter.rect()), theme::accent.withAlpha(0.75f * heat_));
}

void TargetBar::paint(Painter& painter) {
    const int score = reading(*score_), target = reading(*target_);
    const Vec2 size = painter.size();
    painter.fillRect(painter.rect(), theme::hairline, size.y);
    painter.fillRect({{}, {size.x * fraction(0, target, score), size.y}},
                     score >= target ? theme::money : heatAcross(painter.rect()), size.y);
}

void SpeedArc::paint(Painter& painter) {
    constexpr float fullScale = 180;  // km/h
    constexpr float halfSweep = 130;  // °
    constexpr float glideRate = 12;   // per second
    constexpr float width = 8, inset = 14, tickLength = 5, tickWidth = 2;
    constexpr int intervals = 9;

    // Timed from paint to paint, so the glide depends on real intervals between paints. The first
    // one counts from 0 on the clock.
    const auto elapsed = static_cast<float>(clock().now() - std::exchange(paintedAt_, clock().now()));
    // The absolute value, so that reversing moves the arc as well.
    shownSpeed_ = blend<float>(shownSpeed_, std::abs(reading(*speed_)), damping(glideRate, elapsed));
    const Vec2 centre = painter.rect().centre();
    const float radius = centre.x - inset;
    // Maps a share of the scale to degrees: 90 km/h is 0.5 and so 0°, 45 km/h is 0.25 and so -65°.
    const auto angleAt = [=](float share) { return blend(-halfSweep, halfSweep, share); };

    painter.arc(centre, radius, -halfSweep, halfSweep, width, theme::hairline);
    painter.arc(centre, radius, -halfSweep, angleAt(shownSpeed_ / fullScale), width,
                heatAcross(painter.rect()));
    // Nine intervals need ten ticks, one for each 20 km/h from 0 to 180.
    for (int tick = 0; tick <= intervals; ++tick) {
        const float angle = angleAt(static_cast<float>(tick) / intervals);
        const Vec2 ends[] = {onCircle(centre, radius - width, angle),
                             onCircle(centre, radius - width - tickLength, angle)};
        painter.polyline(ends, tickWidth, theme::muted.withAlpha(0.6f));
    }
}

void LastSecondsAlarm::paint(Painter& painter) {
    constexpr int lastSeconds = 10;
    constexpr float width = 3;

    const int seconds = reading(*seconds_);
    // Runs from 0:10 to 0:01. At 0:00 it is off, so neither an unset clock nor one that has run
    // out flashes.
    if (reading(*minutes_) > 0 || seconds > lastSeconds || seconds <= 0) return;
    // Falls from 1 to 0.3 over each second of the game's clock, then jumps back up.
    const auto pulse = static_cast<float>(1 - 0.7 * std::fmod(clock().now(), 1));
    painter.fillRect(painter.rect(), theme::accentDeep.withAlpha(0.35f * pulse), theme::glass.cornerRadius);
    painter.strokeRect(painter.rect(), theme::accentDeep.withAlpha(pulse), width, theme::glass.cornerRadius);
}

}  // namespace cs
