#pragma once

#include "scenes/kit/widget.h"

namespace cs {

struct PauseMenu {
    Widget root;  ///< Starts switched off.
    Widget resume, restart, quitToMenu;
};

PauseMenu addPauseMenu(Widget screen);

}  // namespace cs
