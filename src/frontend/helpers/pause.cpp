/*
 * Freezes game time after a delay and resumes it at once; resuming cancels "Stop", or a pending
 * freeze would still follow.
 */
#include "frontend/helpers/pause.h"

#include "platform/core/clock.h"

namespace cs {

namespace {

constexpr float pauseDelay = 1;  // s

}  // namespace

void timescallerr::_stop() {
    after("Stop", pauseDelay, [this] { Stop(); });
}

void timescallerr::_play() {
    clock().setTimeScale(1);
    cancel("Stop");
}

void timescallerr::Stop() {
    clock().setTimeScale(0);
}

}  // namespace cs
