#pragma once

#include <memory>
#include <vector>

#include "playtest/playthrough.h"

namespace cs::playtest {

/// Games with no window that join one room on a server by its room screen, as players would, and drive
/// the map's route: company for a room that is being played or measured.
class Crowd {
public:
    struct Setup {
        std::string server;  ///< The game server whose relay holds the room.
        std::string room;
        std::string map = "beach";
        int players = 7;
        /// Seconds that each waits before it drives off, one after another, so that they spread out.
        float stagger = 1.5f;
        /// Called for each game once it has booted, before it joins.
        std::function<void(Engine&)> prepare;
    };

    explicit Crowd(const Setup& setup);

    /// Plays a frame of each, 1/60 s of its time.
    void playFrame();
    /// Plays frames for that many seconds of the wall clock, keeping to it.
    void playFor(double seconds);
    /// Whether all are in the room.
    bool seated() const;
    std::vector<std::unique_ptr<Playthrough>>& games() { return games_; }

private:
    Setup setup_;
    std::vector<std::unique_ptr<Playthrough>> games_;
    std::vector<bool> joined_, driving_;
    int frame_ = 0;
};

}  // namespace cs::playtest
