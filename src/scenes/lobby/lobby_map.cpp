#include "multiplayer/lobby/lobby_exits.h"
#include "scenes/lobby/lobby_scenes.h"
#include "scenes/maps/map_scene.h"
#include "scenes/race/out_of_bounds.h"
#include "scenes/race/race.h"

namespace cs {

namespace {

/// Pausing offers to leave the session, which brings back the session list, in place of the menu.
void addLeavingPause(Drive& drive) {
    const PauseMenu pause = addPause(drive, "lobby.leave", Icon::Logout);
    Button& leave = pause.quitToMenu.button();
    leave.onClick.remove(*drive.toMenu);
    auto& exits = drive.scene.create("Lobby exits").add<lobby::LobbyExits>();
    auto& loading = pause.quitToMenu.add<onoffgenius>();
    loading._obj = drive.loadingScreen;
    pause.quitToMenu.onClick(loading, &onoffgenius::_On).onClick(exits, &lobby::LobbyExits::leaveSession);
}

}  // namespace

void buildLobbyMap(Scene& scene) {
    const Asset<MapData> map = loadMap(scene.engine(), lobbyMap);
    Object& ground = addMap(scene, *map);
    // A drive with no start and no finish: the session's players each drive for as long as they like.
    Race drive{addDrive(scene, map->start, Retries::None), *map, ground.get<Route>()};
    drive.minimap = addMinimap(drive.hud, *map, mapSpriteOf(drive));
    drive.outOfBounds = addOutOfBounds(drive);
    addLeavingPause(drive);
}

}  // namespace cs
