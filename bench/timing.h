#pragma once

#include <algorithm>
#include <chrono>

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "playtest/playthrough.h"

namespace cs::playtest {

constexpr int lowestQuality = 0;
constexpr int highestQuality = 2;

/// The seconds of wall time that `work` takes.
template <class Work>
double secondsFor(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Times stretches of frames that are played and drawn, and tells their rate and that of the slowest.
class DrawnFrames {
public:
    /// Plays and draws `count` frames of `game`, and times them.
    void time(Playthrough& game, int count) {
        const double seconds = secondsFor([&] {
            for (int frame = 0; frame < count; ++frame) {
                game.playFrame();
                game.engine().draw();
                glFinish();
            }
        });
        total_ += seconds;
        frames_ += count;
        slowest_ = std::min(slowest_, count / seconds);
    }

    void report(benchmark::State& state) const {
        state.SetIterationTime(total_ / frames_);
        state.counters["fps"] = frames_ / total_;
        state.counters["fps_where_slowest"] = slowest_;
    }

private:
    double total_ = 0;
    int frames_ = 0;
    double slowest_ = 1e9;  ///< Frames a second.
};

}  // namespace cs::playtest
