#include "platform/services/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace cs {

double FramePacer::waitForNextFrame(int framesPerSecond) {
    using namespace std::chrono;
    if (framesPerSecond > 0) {
        // Counting from when the last frame was due keeps the rate exact; a late frame is not made up for.
        due_ = std::max(due_ + nanoseconds(1s) / framesPerSecond, steady_clock::now());
        std::this_thread::sleep_until(due_);
    }
    const Time now = steady_clock::now();
    return duration<double>(now - std::exchange(lastFrame_, now)).count();
}

}  // namespace cs
