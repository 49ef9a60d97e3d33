#pragma once

#include "scenes/kit/widget.h"

namespace cs {

/// What the ways into a race need of the status bar.
struct StatusBar {
    Ref<Text> fuel;
    Ref<Object> fuelPanel;
};

/// What the player has, at the top right: cash, reputation, rating and fuel. It brings the fuel clock and the
/// refill with it.
StatusBar addStatusBar(Widget screen);

}  // namespace cs
