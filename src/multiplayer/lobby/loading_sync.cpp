// The loading screens of a map load, kept in step by the master client.

#include "multiplayer/lobby/app.h"
#include "multiplayer/lobby/lobby_player.h"
#include "platform/net/net_object.h"

namespace cs::lobby {

namespace {

Player& playerOf(net::NetRunner& runner, net::PlayerRef player) {
    net::NetObject* object = runner.playerObject(player);
    // A missing player object ends the loaded count with an exception here, while
    // forEachPlayerObject passes over such a player.
    if (!object) throw SceneError(fmt::format("{} has no player object", player.text()));
    return *object->object().get<Player>();
}

}  // namespace

void App::forEachPlayerObject(const std::function<void(Player&)>& action) {
    if (!_runner) return;
    // The loop walks a copy, so an action that changes the runner's active players cannot
    // invalidate the iterators in use.
    const std::vector<net::PlayerRef> players(_runner->activePlayers().begin(),
                                              _runner->activePlayers().end());
    for (const net::PlayerRef player : players) {
        if (net::NetObject* object = _runner->playerObject(player)) {
            if (const Ref<Player> lobbyPlayer = object->object().get<Player>()) action(*lobbyPlayer);
        }
    }
}

void App::ForEachPlayer(const std::function<void(Player&)>& action) {
    log().info("ForEachPlayer");
    forEachPlayerObject(action);
}

Ref<Player> App::GetPlayer() const {
    if (!_runner) return {};
    net::NetObject* object = _runner->playerObject(_runner->localPlayer());
    return object ? object->object().get<Player>() : Ref<Player>();
}

void App::onSceneLoadStart(net::NetRunner&) {
    // LoadMap raises this flag before it starts the load, so that this callback finds it set;
    // while it is down, a scene load raises no loading screens.
    if (!isLoadingLevelScene) return;
    forEachPlayerObject([](Player& player) { player.RPC_StartLoading(); });
}

void App::onSceneLoadDone(net::NetRunner&) {
    if (!isLoadingLevelScene) return;
    // The flag is networked state: through this write the master client's checker learns that the
    // local peer has its map.
    GetPlayer()->DoneLoading = true;
}

void App::CheckAllPlayerLoadingScene() {
    // The count carries over from check to check, and from checker to checker: it is cleared only when it
    // reaches the number of players.
    const std::vector<net::PlayerRef> players(_runner->activePlayers().begin(),
                                              _runner->activePlayers().end());
    for (const net::PlayerRef player : players) {
        if (playerOf(*_runner, player).DoneLoading) ++countLoadedPlayer;
        if (static_cast<int>(players.size()) == countLoadedPlayer) {
            // The release comes two seconds later; until then the checkers that call this run on.
            after("DisableLoadingScreenAllPlayers", releaseDelay,
                  [this] { DisableLoadingScreenAllPlayers(); });
            countLoadedPlayer = 0;
        }
    }
}

// Where it arrives, the remote call takes the loading screen down, and on the master client it
// also stops that player's tracked checker.
void App::DisableLoadingScreenAllPlayers() {
    forEachPlayerObject([](Player& player) { player.RPC_DoneLoading(); });
    isLoadingLevelScene = false;
}

void App::ControlLoadingScreen(bool activate) {
    loadingScreen->setActive(activate);
}

}  // namespace cs::lobby
