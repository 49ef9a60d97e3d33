/*
 * Assembles the scene list in a fixed order, in which an entry's position is its build index. Race
 * scenes are the product of modes and maps, and rooms get one scene per map. A last pass wraps
 * each builder so that the shared objects come with it.
 */
#include "scenes/scene_list.h"

#include "scenes/boot/boot.h"
#include "scenes/chase/police_chase.h"
#include "scenes/garage/garage.h"
#include "scenes/lobby/lobby_scenes.h"
#include "scenes/maps/map_scene.h"
#include "scenes/menu/menu.h"
#include "scenes/quest/night_yard.h"
#include "scenes/race/modes.h"
#include "scenes/rooms/room_scene.h"
#include "scenes/shared_objects.h"
#include "scenes/tutorials/tutorial_scenes.h"
#include "scenes/winter/winter_scenes.h"
#include "scenes/world/free_roam.h"

namespace cs {

namespace {

constexpr struct {
    const char* name;
    void (*build)(Scene&, const MapData&);
} raceModes[] = {{"solo", buildSoloRun},
                 {"time", buildTimeAttack},
                 {"rival", buildRivalRace},
                 {"ranked", buildRankedRace},
                 {"championship", buildChampionshipRace}};

}  // namespace

// Boot must stay first to match `bootScene`. Menu is 1, garage is 2, and the solo race on the
// first map is 3; an entry inserted earlier shifts those after it.
List<SceneEntry> gameScenes() {
    List<SceneEntry> scenes{{"boot", buildBoot}, {"menu", buildMenu}, {"garage", buildGarage}};
    for (const auto& mode : raceModes) {
        for (const char* map : raceMaps) {
            // `mode` may be held by reference because `raceModes` is static, while `map` is a loop
            // variable and its pointer is copied. The map is loaded when the scene is built, not
            // when the list is made.
            scenes.push_back({fmt::format("{}-{}", mode.name, map), [&mode, map](Scene& scene) {
                                  mode.build(scene, *loadMap(scene.engine(), map));
                              }});
        }
    }
    std::ranges::move(tutorialScenes(), std::back_inserter(scenes));
    scenes.push_back({"free-roam", buildFreeRoam});
    scenes.push_back({"police", buildPoliceChase});
    // The Halloween event.
    scenes.push_back({"halloween", buildNightYard});
    scenes.push_back({"halloween-escape", buildNightYardEscape});
    // The New Year event.
    for (const SceneEntry& winter : {SceneEntry{"winter-distance", buildWinterDistance},
                                     {"winter-derby", buildWinterDerby},
                                     {"winter-police", buildWinterPolice}})
        scenes.push_back(winter);
    scenes.push_back({"room-maps", buildRoomMaps});
    for (const char* map : raceMaps) {
        scenes.push_back({fmt::format("room-{}", map),
                          [map](Scene& scene) { buildRoom(scene, *loadMap(scene.engine(), map)); }});
    }
    for (const SceneEntry& lobby : {SceneEntry{"lobby-start", buildLobbyStart},
                                    {"lobby-sessions", buildLobbySessions},
                                    {"lobby-room", buildLobbyRoom},
                                    {"lobby-map", buildLobbyMap}})
        scenes.push_back(lobby);
    // This must follow the last `push_back`, or later scenes would miss the shared objects. The
    // old builder is moved into the capture before the new one is assigned over it.
    for (SceneEntry& entry : scenes)
        entry.build = [own = std::move(entry.build)](Scene& scene) { buildWithSharedObjects(scene, own); };
    return scenes;
}

}  // namespace cs
