#pragma once

#include "scenes/kit/labels.h"

// Each of these starts switched off, plays by itself once it is switched on, and lets presses through.

namespace cs {

struct RaceTitle {
    kit::Words map, mode, goal;
};

/// The five seconds before the start: the title, the keys unless it is a `touch` race, and 3-2-1 with its
/// beeps. Switch it off after that: the "GO!" that it sets off is a separate object, called `go`.
Widget addStartOverlay(Widget screen, const RaceTitle& title, bool touch);

Widget addFinishBanner(Widget screen);
Widget addTimeUpBanner(Widget screen);

/// Names the place that the player has come to.
Widget addPlaceBanner(Widget screen, std::string name, const kit::Words& place);

/// Seconds for which a banner is fully shown.
inline constexpr float bannerTime = 1.1f;

}  // namespace cs
