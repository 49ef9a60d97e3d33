#pragma once

#include "content/maps/map_data.h"
#include "driving/races/clocks.h"
#include "frontend/menu/scene_loaders.h"
#include "garage/progression/fuel_loaders.h"
#include "scenes/race/announcements.h"
#include "scenes/race/cameras.h"
#include "scenes/race/hud.h"
#include "scenes/race/result_panels.h"

namespace cs {

/// Whether a race can be started again without going through the menu: for fuel, for nothing, or not.
enum class Retries { Allowed, Free, None };

/// What every kind of race has, before a mode adds its rules: the map, the player's car with its cameras and
/// controls, the HUD, the start sequence, the finish line and the pause menu.
struct Race {
    Scene& scene;
    const MapData& map;
    PlayerCar car;
    CarCameras cameras;
    Widget screen;
    Hud hud;
    Retries retries;

    Ref<Route> route;
    Ref<Minimap> minimap;
    Ref<Object> outOfBounds;  ///< The trigger under the map.
    Ref<podgotovka> start;
    /// The parent of all that can decide the run. Leaving the race destroys it, so nothing is paid after.
    Ref<Object> rules;
    Ref<Object> finishLine;  ///< The trigger, under `rules`.
    Ref<Object> finished;    ///< Switched on when the car crosses it; under `rules`.
    Ref<Object> finishCamera;
    /// Switching it on ends the player's control and takes the HUD and the pause menu away.
    Ref<Object> over;

    // Every way out goes through these.
    Ref<Object> loadingScreen;
    Ref<openScene> restart;  ///< It costs a unit of fuel.
    Ref<changescenee> toMenu;
};

Race addRace(Scene& scene, const MapData& map, const RaceTitle& title, Retries retries = Retries::Allowed);

/// A result panel whose buttons lead out of the race. See `addResultPanel` for the rest.
ResultPanel addResult(const Race& race, Verdict verdict, const std::vector<ResultFigure>& figures,
                      float delay = 0);

}  // namespace cs
