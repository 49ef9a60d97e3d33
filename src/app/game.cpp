/*
 * Supplies what the engine needs from the game itself: the scene list, the window's options read
 * from the settings, and the boot into the first scene.
 */
#include "app/game.h"

#include "platform/input/input.h"
#include "scenes/scene_list.h"

namespace cs {

EngineSetup gameSetup() {
    return {.scenes = gameScenes()};
}

Window::Options windowOptions(const Data& settings) {
    const Data window = settings["window"];
    return {.title = gameTitle,
            .size = {window["width"].integer(320, 16384), window["height"].integer(240, 16384)},
            .fullscreen = window["fullscreen"].boolean()};
}

void boot(Engine& engine, bool onTouchScreen) {
    engine.resources().readAll();
    const Data touch = engine.settings()["input"]["touch"];
    // With "auto" the caller's detection decides; "on" and "off" overrule it.
    engine.input().setTouchScreen(
        touch.choice<bool>({{"auto", onTouchScreen}, {"on", true}, {"off", false}}));
    engine.enterScene(bootScene);
}

}  // namespace cs
