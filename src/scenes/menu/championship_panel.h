#pragma once

#include "frontend/menu/panel_switcher.h"
#include "scenes/menu/departures.h"

namespace cs {

/// The three races of the series, its prize, and the ways on and out. Dialogs go on `dialogs`.
void fillChampionshipPanel(Widget content, Widget dialogs, const Departures& departures,
                           PanelTurnOnOff& switcher);

}  // namespace cs
