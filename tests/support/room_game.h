#pragma once

#include <chrono>
#include <thread>

#include "multiplayer/room/car_tags.h"
#include "multiplayer/room/chat.h"
#include "platform/net/net_object.h"
#include "platform/net/network.h"
#include "platform/net/runner.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/ui.h"
#include "playtest/player.h"
#include "scenes/scene_list.h"
#include "support/test_game.h"

namespace cs {

/// The whole game in a room's map, played by hand: its clicks go through the real hit-testing.
class RoomGame : public TestGame {
public:
    /// Reaches the relays through the server at `server`, or, if `relay` is given, that relay for every
    /// region.
    RoomGame(const std::string& server, const std::string& nickname, int car,
             std::optional<net::RelayAddress> relay = {})
        : TestGame({.scenes = gameScenes(),
                    .settingOverrides = {{"net.fixed_region", "eu"}},
                    .online = {.server = server}}),
          hands_(engine()) {
        if (relay) engine().network().setRelay(*relay);
        store().setString("tovik", nickname);
        store().setInt("multiplayer_selected_car", car);
        engine().enterScene(engine().scenes().indexOf("room-beach"));
        playFrames(30);
    }

    playtest::Player& hands() { return hands_; }

    void click(const std::string& widget) {
        hands_.hold(widget);
        playFrames(1);
        hands_.release(widget);
        playFrames(1);
    }
    void type(const std::string& text) {
        hands_.type(text);
        playFrames(1);
    }
    bool shows(const std::string& widget) { return static_cast<bool>(hands_.shown(widget)); }
    std::string textOf(const std::string& widget) { return Ui::textOf(*hands_.named(widget)[0]); }

    /// Types the room's name and presses `button`: "create-room" or "join-room".
    void enterRoom(const std::string& room, const std::string& button) {
        click("room-name");
        type(room);
        click(button);
    }

    void say(const std::string& line) {
        click("chat-input");
        type(line);
        click("chat-send");
    }

    net::NetRunner* runner() {
        const Ref<net::NetRunner> found = scene().find<net::NetRunner>();
        return found ? found.get() : nullptr;
    }
    bool inRoom() {
        net::NetRunner* found = runner();
        return found && found->isRunning() && shows("chat");
    }

    /// The cars of the room as this game has them, by their drivers' nicknames.
    std::map<std::string, Ref<Object>> cars() {
        std::map<std::string, Ref<Object>> found;
        for (const Ref<NicknameForMultiplayer>& tag : scene().findAll<NicknameForMultiplayer>()) {
            if (tag->isNetworked() && !tag->Nickname.get().empty())
                found.emplace(tag->Nickname.get().str(), tag->object());
        }
        return found;
    }

    std::string chatLog() {
        const Ref<ChatManager> chat = scene().find<ChatManager>();
        return chat ? chat->chatLog() : "";
    }

private:
    playtest::Player hands_;
};

/// Plays the games a frame at a time, keeping to the wall clock as a window's frames would.
class Pacer {
public:
    explicit Pacer(std::vector<RoomGame*> games) : games_(std::move(games)) {}

    void playFrame() {
        for (RoomGame* game : games_) game->playFrames(1);
        next_ += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next_);
    }

private:
    std::vector<RoomGame*> games_;
    std::chrono::steady_clock::time_point next_ = std::chrono::steady_clock::now();
};

/// Plays a frame of each game, keeping to the wall clock, until `done` or `realSeconds` have passed.
inline bool playUntil(const std::vector<RoomGame*>& games, const std::function<bool()>& done,
                      double realSeconds = 20) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    Pacer pacer(games);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        pacer.playFrame();
    }
    return true;
}

inline void playFor(const std::vector<RoomGame*>& games, double realSeconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    playUntil(
        games, [&] { return std::chrono::steady_clock::now() > end; }, realSeconds + 1);
}

}  // namespace cs
