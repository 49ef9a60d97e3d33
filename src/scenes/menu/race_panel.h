#pragma once

#include "scenes/menu/departures.h"

namespace cs {

/// The map, the difficulty, and a card for each mode that starts it. Dialogs go on `dialogs`.
void fillRacePanel(Widget content, Widget dialogs, const Departures& departures);

}  // namespace cs
