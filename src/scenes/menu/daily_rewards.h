#pragma once

#include "scenes/kit/widget.h"

namespace cs {

/// The calendar of daily rewards, which opens over the menu once a day from a player's second start on.
void addDailyRewards(Widget dialogs);

}  // namespace cs
