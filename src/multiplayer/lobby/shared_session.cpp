/*
 * Drives the networked scene loads of a session. On spawning, the object hands itself to the App,
 * and the peer with state authority loads the lobby scene if no networked scene is set yet.
 * LoadMap later loads the map, after preparing the flags that the App's loading screens depend on.
 */
#include "multiplayer/lobby/shared_session.h"

#include "multiplayer/lobby/lobby_player.h"
#include "platform/engine.h"
#include "platform/net/net_object.h"
#include "platform/net/runner.h"

namespace cs::lobby {

namespace {

constexpr double postLoadSeconds = 3;

}  // namespace

void Session::spawned() {
    _app = App::FindInstance(scene());
    _app->setSession(*this);
    if (!hasStateAuthority() || runner().networkedScene() >= 0) return;
    PostLoadCountDown = net::TickTimer::none();
    run(LoadSceneAndAwaitCompletion());
}

Routine Session::LoadSceneAndAwaitCompletion() {
    const net::SceneLoadOperation load = runner().loadScene(engine().scenes().indexOf(lobbyScene));
    while (!load.done()) {
        log().info("я загрузился");
        co_await nextFrame();
    }
}

void Session::LoadMap() {
    // Flags left from an earlier map would count as loaded, so they are cleared before the load
    // begins.
    _app->ForEachPlayer([](Player& player) { player.DoneLoading = false; });
    _app->isLoadingLevelScene = true;
    runner().loadScene(engine().scenes().indexOf(mapScene));
}

void Session::finishedLoading(net::PlayerRef player) {
    log().info("RPC finished loading!");
    int total = 0;
    int done = 0;
    _app->ForEachPlayer([&](Player& each) {
        if (each.net().inputAuthority() == player) each.DoneLoading = true;
        ++total;
        if (each.DoneLoading) ++done;
    });
    log().info("{} of {} finished loading!", done, total);
    // With three of four players done nothing starts; the fourth starts the three-second timer,
    // unless an earlier one has expired.
    if (done >= total && !PostLoadCountDown.get().expired(runner()))
        PostLoadCountDown = net::TickTimer::createFromSeconds(runner(), postLoadSeconds);
}

}  // namespace cs::lobby
