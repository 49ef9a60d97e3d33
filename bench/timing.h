#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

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

/// Times stretches of frames that are played and drawn, and tells their rate, that of the slowest stretch,
/// and how much longer than the median the slowest single frame took.
class DrawnFrames {
public:
    /// Plays and draws `count` frames of `game`, and times them.
    void time(Playthrough& game, int count) {
        double stretch = 0;
        for (int frame = 0; frame < count; ++frame) {
            const double seconds = secondsFor([&] {
                game.playFrame();
                game.engine().draw();
                glFinish();
            });
            frames_.push_back(seconds);
            stretch += seconds;
        }
        slowest_ = std::min(slowest_, count / stretch);
    }

    void report(benchmark::State& state) const {
        double total = 0;
        for (const double frame : frames_) total += frame;
        std::vector<double> sorted = frames_;
        std::ranges::sort(sorted);
        state.SetIterationTime(total / static_cast<double>(frames_.size()));
        state.counters["fps"] = static_cast<double>(frames_.size()) / total;
        state.counters["fps_where_slowest"] = slowest_;
        state.counters["slowest_frame_x_median"] = sorted.back() / sorted[sorted.size() / 2];
    }

private:
    std::vector<double> frames_;  ///< Seconds.
    double slowest_ = 1e9;        ///< Frames a second.
};

}  // namespace cs::playtest
