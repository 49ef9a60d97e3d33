#pragma once

#include "content/maps/map_data.h"
#include "scenes/menu/status_bar.h"

namespace cs {

/// What all the menu's ways into a race share. The lists are in the order of `raceMaps`.
struct Departures {
    /// Adds the loading screens to `scene`.
    Departures(Scene& scene, const StatusBar& status);

    /// The build indexes of that mode's scenes: "solo", "ranked"...
    List<int> scenesOf(std::string_view mode) const;

    Engine& engine;
    StatusBar status;
    List<Asset<MapData>> maps;
    List<Ref<Object>> loadingScreens;
};

/// Has `button` show `loadingScreen` and load the scene of that build index at once, for no fuel.
void leadForFree(Widget button, int scene, Ref<Object> loadingScreen);

}  // namespace cs
