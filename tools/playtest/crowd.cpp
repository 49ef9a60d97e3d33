/*
 * Plays several games side by side in one thread, brings them into one room through its screen,
 * and then sets them driving one after another. The constructor loads them and presses the join
 * button, but does not wait for the room. Joining is noticed by the frames played afterwards, so a
 * caller has to keep playing frames until all are seated.
 */
#include "playtest/crowd.h"

#include <chrono>
#include <thread>

#include "platform/net/runner.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"

namespace cs::playtest {

namespace {

constexpr const char* nicknames[] = {"Kenji", "Marta", "Lukas", "Aiko", "Dmitri", "Sofia", "Mateo", "Ingrid",
                                     "Tariq", "Yuna",  "Piotr", "Lena", "Omar",   "Rin",   "Hugo"};

// The press and the release get a frame each, so that the game sees the widget held. Only this
// game moves on; the others stand still.
void click(Playthrough& game, const std::string& widget) {
    game.player().hold(widget);
    game.playFrame();
    game.player().release(widget);
    game.playFrame();
}

}  // namespace

Crowd::Crowd(const Setup& setup) : setup_(setup) {
    // All are built before any joins: a game that is not played while the others load would lose its relay.
    for (int i = 0; i < setup.players; ++i) {
        auto game =
            std::make_unique<Playthrough>(Options{.server = setup.server, .printLogFrom = LogLevel::Warning});
        game->boot();
        Store& store = game->engine().store();
        store.setString("tovik", nicknames[i % std::size(nicknames)]);
        store.setInt("multiplayer_selected_car", 7 * i + 4);
        store.setInt("AvatarKA", i % 8);
        if (setup.prepare) setup.prepare(game->engine());
        game->engine().enterScene(game->engine().scenes().indexOf("room-" + setup.map));
        games_.push_back(std::move(game));
    }
    // Each frame indexes both lists by game, so they must have their size before the first one is
    // played.
    joined_.assign(games_.size(), false);
    driving_.assign(games_.size(), false);
    for (int frame = 0; frame < 20; ++frame) playFrame();
    for (const auto& game : games_) {
        click(*game, "room-name");
        game->player().type(setup.room);
        game->playFrame();
        click(*game, "join-room");
        // A frame for all keeps the games that have already asked to join going while the rest
        // take their turn.
        playFrame();
    }
}

void Crowd::playFrame() {
    ++frame_;
    for (std::size_t i = 0; i < games_.size(); ++i) {
        Playthrough& game = *games_[i];
        if (!joined_[i]) {
            const Ref<net::NetRunner> runner = game.engine().scene().find<net::NetRunner>();
            joined_[i] = runner && runner->isRunning() && game.player().shown("chat");
        }
        // The wait counts from the crowd's first frame, not from joining. At a stagger of 1.5 s
        // the second game may drive after frame 180, or once it has joined if that is later.
        if (joined_[i] && !driving_[i] &&
            frame_ > static_cast<int>((i + 1) * setup_.stagger * Playthrough::framesPerSecond)) {
            game.driver().setStyle(Autopilot::Style::Drift);
            driving_[i] = true;
        }
        game.playFrame();
    }
}

bool Crowd::seated() const {
    return std::ranges::all_of(joined_, [](bool joined) { return joined; });
}

void Crowd::playFor(double seconds) {
    const auto frame = std::chrono::microseconds(1'000'000 / Playthrough::framesPerSecond);
    auto next = std::chrono::steady_clock::now();
    const auto end = next + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        playFrame();
        // Counting from the last due time, not from now, lets quick frames make up for a slow one:
        // a sleep until a time gone by returns at once.
        next += frame;
        std::this_thread::sleep_until(next);
    }
}

}  // namespace cs::playtest
