#pragma once

#include "content/maps/map_data.h"
#include "driving/races/clocks.h"
#include "scenes/race/announcements.h"
#include "scenes/race/drive.h"

namespace cs {

/// What every kind of race has, before a mode adds its rules: a drive on a map, with the start sequence and
/// the finish line.
struct Race : Drive {
    const MapData& map;
    Ref<Route> route;
    Ref<Object> outOfBounds;  ///< The trigger under the map.
    Ref<podgotovka> start;
    Ref<Object> finishLine;  ///< The trigger, under `rules`; empty on a road with no finish.
    Ref<Object> finished;    ///< Switched on when the car crosses it; under `rules`.
    Ref<Object> finishCamera;
};

Race addRace(Scene& scene, const MapData& map, const RaceTitle& title, Retries retries = Retries::Allowed);

}  // namespace cs
