/*
 * Prepares what the menu's ways into a race have in common: the maps, a loading screen for each,
 * and the scene indexes of a mode. The lists are filled in the order of raceMaps, so one position
 * stands for the same map in all of them. leadForFree stands apart and wires a single button to a
 * scene without fuel.
 */
#include "scenes/menu/departures.h"

#include "garage/progression/fuel_loaders.h"
#include "platform/engine.h"
#include "scenes/kit/controls_guide.h"
#include "scenes/kit/kit.h"
#include "scenes/maps/map_scene.h"
#include "scenes/menu/map_card.h"

namespace cs {

namespace {

/// Tells the player where they are going, and how to drive there.
Widget addLoadingScreen(Scene& scene, const MapData& map) {
    const kit::Overlay loading = kit::loadingScreen(scene, "loading", mapPicture(scene.engine(), map));
    kit::label(loading.content.width(theme::sheetWidth), mapTitle(map), theme::display);
    kit::controlsGuide(loading.content);
    return loading.root;
}

}  // namespace

Departures::Departures(Scene& scene, const StatusBar& status) : engine(scene.engine()), status(status) {
    for (const char* name : raceMaps) {
        maps.push_back(loadMap(engine, name));
        // Uses the map that was just pushed, so the two lists grow together.
        loadingScreens.push_back(addLoadingScreen(scene, *maps.back()));
    }
}

List<int> Departures::scenesOf(std::string_view mode) const {
    List<int> scenes;
    // A scene is found by its name, mode first: "solo" and a map called "x" give "solo-x".
    for (const char* map : raceMaps)
        scenes.push_back(engine.scenes().indexOf(fmt::format("{}-{}", mode, map)));
    return scenes;
}

void leadForFree(Widget button, int scene, Ref<Object> loadingScreen) {
    auto& loader = button.add<OpenSceneWithoutFuel>();
    loader._index = scene;
    loader._sec = 0;
    loader._lool = loadingScreen;
    button.onClick(loader, &OpenSceneWithoutFuel::_LoadScene);
}

}  // namespace cs
