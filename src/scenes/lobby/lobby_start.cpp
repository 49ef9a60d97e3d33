/*
 * Sets up what a lobby needs before a session can start: the templates that peers spawn, the App
 * with the names of its scenes and templates, and a loading screen that travels with it. The
 * templates are registered first, and the App then refers to them by the same name constants.
 */
#include "frontend/helpers/switches.h"
#include "multiplayer/lobby/app.h"
#include "multiplayer/lobby/lobby_player.h"
#include "multiplayer/lobby/shared_session.h"
#include "platform/engine.h"
#include "platform/net/network.h"
#include "scenes/kit/kit.h"
#include "scenes/lobby/lobby_scenes.h"
#include "scenes/maps/map_scene.h"

namespace cs {

namespace {

constexpr const char* playerTemplate = "lobby-player";
constexpr const char* sessionTemplate = "lobby-session";
constexpr const char* roomScene = "lobby-room";
constexpr const char* roomMapScene = "lobby-map";

/// What every peer spawns: they have to be known before the first session starts.
void registerTemplates(net::NetTemplates& templates) {
    templates.add(playerTemplate, {"Lobby player", [](Object& object) { object.add<lobby::Player>(); }});
    templates.add(sessionTemplate, {"Session object", [](Object& object) {
                                        auto& session = object.add<lobby::Session>();
                                        session.lobbyScene.ScenePath(roomScene);
                                        session.mapScene.ScenePath(roomMapScene);
                                    }});
}

}  // namespace

void buildLobbyStart(Scene& scene) {
    registerTemplates(scene.engine().network().templates());
    scene.create("Opening").add<HZMAYBEFIX>()._prfb = kit::loadingScreen(scene).root;

    Object& holder = scene.create("App");
    auto& app = holder.add<lobby::App>();
    app._introScene.ScenePath("lobby-sessions");
    // These are the two scenes that the session template also names, so both places have to agree;
    // the shared constants see to that.
    app.sessionScenes = {{roomScene}, {roomMapScene}};
    app._playerPrefab = playerTemplate;
    app._sessionPrefab = sessionTemplate;
    // It goes wherever the App goes, through every scene that the network loads, and shows where they lead.
    Engine& engine = scene.engine();
    const Widget loading =
        kit::loadingScreen(scene, "lobby-loading", mapPicture(engine, *loadMap(engine, lobbyMap))).root;
    // Moves the loading screen's whole tree, from its topmost object, under the App's object.
    // Moving the widget alone would leave the objects above it behind.
    loading.object().root().setParent(&holder);
    app.loadingScreen = loading;
}

}  // namespace cs
