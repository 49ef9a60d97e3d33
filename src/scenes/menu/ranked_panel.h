#pragma once

#include "scenes/menu/departures.h"

namespace cs {

/// The player's rank among the seven, and the way into a ranked race. Dialogs go on `dialogs`.
void fillRankedPanel(Widget content, Widget dialogs, const Departures& departures);

}  // namespace cs
