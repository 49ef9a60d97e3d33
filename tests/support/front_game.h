/*
 * Runs the game's own scenes for a test and reaches their objects by name.
 */
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/ui.h"
#include "scenes/scene_list.h"
#include "support/test_game.h"

namespace cs {

/// The real game, with that scene just come to rest.
class FrontGame : public TestGame {
public:
    explicit FrontGame(std::string_view sceneName, EngineSetup setup = {})
        : TestGame(withScenes(std::move(setup))) {
        enter(sceneName);
    }

    void enter(std::string_view sceneName) {
        engine().enterScene(engine().scenes().indexOf(sceneName));
        play(settlingTime);
    }

    // Gives the first object of that name, or an empty Ref if there is none; textOf() and press()
    // use it unchecked, so their object must exist.
    Ref<Object> shown(std::string_view name) {
        const auto found = scene().findObjects([&](const Object& object) { return object.name == name; });
        return found.empty() ? Ref<Object>() : found[0];
    }
    std::string textOf(std::string_view name) { return Ui::textOf(*shown(name)); }
    void press(std::string_view name) {
        // Calls the handler directly, with no hit-testing, then plays half a second for its
        // effects to settle.
        shown(name)->get<Button>()->onClick();
        play(settlingTime);
    }

private:
    static constexpr double settlingTime = 0.5;

    static EngineSetup withScenes(EngineSetup setup) {
        setup.scenes = gameScenes();
        return setup;
    }
};

}  // namespace cs
