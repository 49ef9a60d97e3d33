#pragma once

#include <algorithm>
#include <chrono>
#include <string_view>
#include <vector>

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "playtest/playthrough.h"

namespace cs::playtest {

constexpr int lowestQuality = 0;
constexpr int highestQuality = 2;

/// How a label tells whether a figure met its goal.
inline std::string_view verdict(bool met) {
    return met ? "met" : "MISSED";
}

/// The seconds of wall time that `work` takes.
template <class Work>
double secondsFor(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Times stretches of frames that are played and drawn, and tells their rate, that of the slowest stretch,
/// and how much longer than the median the slowest single frame took. No frame of a race should take more
/// than three times the median, or the player feels it as a hitch.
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

    /// The figures, and a label with the goal of `fps` and whether the slowest frame kept to the median's
    /// bound.
    void report(benchmark::State& state, int fps) const {
        double total = 0;
        for (const double frame : frames_) total += frame;
        std::vector<double> sorted = frames_;
        std::ranges::sort(sorted);
        const double slowestXMedian = sorted.back() / sorted[sorted.size() / 2];
        state.SetIterationTime(total / static_cast<double>(frames_.size()));
        state.counters["fps"] = static_cast<double>(frames_.size()) / total;
        state.counters["fps_where_slowest"] = slowest_;
        state.counters["slowest_frame_x_median"] = slowestXMedian;
        state.SetLabel(fmt::format("goal: {} fps; slowest frame at most {}x the median ({})", fps,
                                   mostTimesMedian, verdict(slowestXMedian <= mostTimesMedian)));
    }

private:
    static constexpr int mostTimesMedian = 3;

    std::vector<double> frames_;  ///< Seconds.
    double slowest_ = 1e9;        ///< Frames a second.
};

}  // namespace cs::playtest
