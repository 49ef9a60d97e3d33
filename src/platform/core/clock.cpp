/*
 * Advances game time and unscaled time by whole frames, then lets physics catch up in fixed steps.
 * After beginFrame, nextStep has to be called until it returns false, since only that last call
 * leaves the step.
 */
#include "platform/core/clock.h"

#include <algorithm>
#include <ctime>

namespace cs {

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

namespace {

std::chrono::seconds wholeSeconds(double seconds) {
    return std::chrono::seconds(static_cast<std::int64_t>(seconds));
}

}  // namespace

std::chrono::local_seconds Clock::date() const {
    if (dateAtStart_) return *dateAtStart_ + wholeSeconds(unscaledTime_);
    const std::time_t utc = std::time(nullptr);
    std::tm local{};
    localtime_r(&utc, &local);
    return std::chrono::local_seconds(std::chrono::seconds(utc + local.tm_gmtoff));
}

void Clock::setDate(std::chrono::local_seconds date) {
    // Takes off the seconds already run, which date() adds back, so the date reads `date` at this
    // moment.
    dateAtStart_ = date - wholeSeconds(unscaledTime_);
}

float Clock::stepFraction() const {
    return static_cast<float>(std::clamp((gameTime_ - stepTime()) / stepLength, 0.0, 1.0));
}

void Clock::beginFrame(double realSeconds) {
    unscaledFrameLength_ = std::clamp(realSeconds, 0.0, longestFrame);
    frameLength_ = unscaledFrameLength_ * timeScale_;
    unscaledTime_ += unscaledFrameLength_;
    gameTime_ += frameLength_;
    ++frameCount_;
}

bool Clock::nextStep() {
    // Summed frame lengths can fall just short of a multiple of 0.02, and a step that is due would
    // then slip to the next frame.
    constexpr double roundingSlack = 1e-6;
    inStep_ = stepTime() + stepLength <= gameTime_ + roundingSlack;
    if (inStep_) ++stepCount_;
    return inStep_;
}

}  // namespace cs
