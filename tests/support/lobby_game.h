#pragma once

#include <chrono>
#include <thread>

#include "multiplayer/lobby/app.h"
#include "multiplayer/lobby/room_lobby.h"
#include "platform/net/runner.h"
#include "platform/services/credentials.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "playtest/player.h"
#include "scenes/scene_list.h"
#include "support/test_game.h"

namespace cs {

namespace detail {
struct Keyring {
    MemoryCredentials credentials;
};
}  // namespace detail

/// The real game at the door of the lobby flow, with hands. `reach` readies its network before the door
/// opens, for a test's own relay.
class LobbyGame : private detail::Keyring, public TestGame {
public:
    explicit LobbyGame(EngineSetup setup, const std::function<void(Engine&)>& reach = {})
        : TestGame(prepared(std::move(setup), credentials)), hands_(engine()) {
        if (reach) reach(engine());
        engine().enterScene(engine().scenes().indexOf("lobby-start"));
        playFrames();
    }

    std::string_view sceneName() { return engine().scenes().currentName(); }
    bool canPress(const std::string& name) const { return static_cast<bool>(hands_.pressable(name)); }
    bool sees(const std::string& name) const { return static_cast<bool>(hands_.shown(name)); }
    std::string textOf(const std::string& name) const { return Ui::textOf(*hands_.shown(name)); }

    /// A press and a release on the widget's centre, through the real hit-testing.
    void click(const std::string& name) {
        hands_.hold(name);
        playFrames();
        hands_.release(name);
        playFrames();
    }

    lobby::App& app() { return *lobby::App::FindInstance(scene()); }
    bool loading() { return app().loadingScreen->activeSelf(); }

    /// The room lobby's rows, as they read.
    std::vector<std::string> playerRows() {
        std::vector<std::string> rows;
        for (const Ref<lobby::PlayerListItem>& row : scene().findAll<lobby::PlayerListItem>())
            rows.push_back(row->_name->text());
        return rows;
    }

private:
    static EngineSetup prepared(EngineSetup setup, CredentialStore& credentials) {
        setup.scenes = gameScenes();
        setup.online.credentials = &credentials;
        return setup;
    }

    playtest::Player hands_;
};

using LobbyGames = std::vector<std::unique_ptr<LobbyGame>>;

/// Plays every game a frame at a time until `done`, for at most that many seconds of real time.
inline bool playUntil(const LobbyGames& games, const std::function<bool()>& done, double realSeconds = 20) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        for (const auto& game : games) game->playFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace cs
