#include "platform/net/state_pacer.h"

#include <algorithm>
#include <cmath>

namespace cs::net {

namespace {

/// The share of a report's error that moves the moments, and the most that one report moves them: enough
/// to settle within a few sends, and little enough that one odd arrival does not throw them.
constexpr double gain = 0.5;
constexpr double largestStep = 0.01;

/// `seconds` within half an interval either way: an arrival just after a flush was a little late, not
/// nearly a whole interval early.
double wrapped(double seconds) {
    return seconds - StatePacer::interval * std::round(seconds / StatePacer::interval);
}

}  // namespace

bool StatePacer::due(double now, double frameSeconds) const {
    return !moment_ || now + frameSeconds > *moment_;
}

void StatePacer::sent(double now, std::int32_t tick) {
    if (!moment_) moment_ = now;
    sent_[nextSent_] = {.tick = tick, .late = now - *moment_, .steer = steered_, .heard = false};
    nextSent_ = (nextSent_ + 1) % sent_.size();
    // After a long frame the moments keep their place and skip what has gone by.
    *moment_ += interval;
    while (*moment_ <= now) *moment_ += interval;
}

void StatePacer::heard(std::int32_t tick, double early) {
    const auto found = std::ranges::find_if(sent_, [&](const Sent& s) { return !s.heard && s.tick == tick; });
    if (found == sent_.end() || !moment_ || !std::isfinite(early)) return;
    found->heard = true;
    // Sent on its moment, it would have come `early + late`; what the moments have moved since then
    // is already on its way.
    const double error = wrapped(early + found->late - lead) - (steered_ - found->steer);
    const double step = std::clamp(gain * error, -largestStep, largestStep);
    *moment_ += step;
    steered_ += step;
}

}  // namespace cs::net
