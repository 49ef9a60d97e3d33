#pragma once

#include "scenes/menu/departures.h"

namespace cs {

/// The map that the player has picked. It outlives the menu, so that the menu comes back to it.
class ChosenMap : public Component {
public:
    std::optional<int> index = 0;  ///< In `raceMaps`. Nothing leaves it to chance.

    void choose(std::optional<int> map) { index = map; }
};

/// The chosen map's postcard, over a tile for each map and one for a random map.
ChosenMap& addMapChoice(Widget parent, const Departures& departures);

}  // namespace cs
