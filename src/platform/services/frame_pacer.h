#pragma once

#include <chrono>

namespace cs {

/// Keeps a main loop to a frame rate, and measures its frames.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last one.
    /// With `framesPerSecond` 0 it does not sleep.
    double waitForNextFrame(int framesPerSecond);

private:
    using Time = std::chrono::steady_clock::time_point;

    Time lastFrame_ = std::chrono::steady_clock::now();
    Time due_ = lastFrame_;
};

}  // namespace cs
