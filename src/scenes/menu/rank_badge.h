#pragma once

#include "common/ranks.h"
#include "driving/races/ranked_menu.h"
#include "scenes/kit/labels.h"

namespace cs {

kit::Words rankTitle(Rank rank);
Color rankColor(Rank rank);

/// The rank's emblem, `size` units square. It is called "badge-racer" and so on.
Widget addRankBadge(Widget parent, Rank rank, float size);

/// The badge of the player's rank, kept true by the display that is returned. That still needs its `RATE`.
rateMenu& addRatingDisplay(Widget parent, float size);

}  // namespace cs
