#pragma once

#include "scenes/kit/labels.h"

namespace cs {

struct PauseMenu {
    Widget root;     ///< Starts switched off.
    Widget content;  ///< The column of buttons.
    Widget resume, restart, quitToMenu;
};

/// `quit` names the last button, which leaves the drive.
PauseMenu addPauseMenu(Widget screen, const kit::Words& quit = "race.quit", Icon quitIcon = Icon::Home);

}  // namespace cs
