#pragma once

#include "platform/ui/text.h"

// The HUD's moving parts. They take their readings from its labels, and so need no wiring to the rules.

namespace cs {

/// Makes the score swell and glow while it rises. It goes on an object round the label.
class ScoreFlare : public Graphic {
public:
    explicit ScoreFlare(Ref<Text> score) : score_(score) {}

    void paint(Painter& painter) override;

private:
    void onLateUpdate() override;

    Ref<Text> score_;
    int lastScore_ = 0;
    float sinceRise_ = INFINITY;  ///< Seconds.
    float heat_ = 0;              ///< From 0 to 1.
};

/// Fills up as the score nears the target, and turns green there.
class TargetBar : public Graphic {
public:
    TargetBar(Ref<Text> score, Ref<Text> target) : score_(score), target_(target) {}

    void paint(Painter& painter) override;

private:
    Ref<Text> score_, target_;
};

/// The speedometer's scale.
class SpeedArc : public Graphic {
public:
    explicit SpeedArc(Ref<Text> speed) : speed_(speed) {}

    void paint(Painter& painter) override;

private:
    Ref<Text> speed_;
    float shownSpeed_ = 0;  ///< Km/h. It glides, because the label moves in steps.
    double paintedAt_ = 0;
};

/// Flashes round the countdown when little time is left.
class LastSecondsAlarm : public Graphic {
public:
    LastSecondsAlarm(Ref<Text> minutes, Ref<Text> seconds) : minutes_(minutes), seconds_(seconds) {}

    void paint(Painter& painter) override;

private:
    Ref<Text> minutes_, seconds_;
};

}  // namespace cs
