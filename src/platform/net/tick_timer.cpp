/*
 * Turns seconds into a target tick and compares it with the runner's current one.
 */
#include "platform/net/tick_timer.h"

#include <cmath>

#include "platform/net/runner.h"

namespace cs::net {

TickTimer TickTimer::createFromSeconds(const NetRunner& runner, double seconds) {
    // Taking off 1e-9 keeps a quotient a hair above a whole number from costing another tick.
    const double ticks = std::ceil(std::max(0.0, seconds) / runner.tickSeconds() - 1e-9);
    // Zero or negative seconds still give the next tick.
    return TickTimer(std::int32_t(runner.tick() + std::max(1.0, ticks)));
}

bool TickTimer::expired(const NetRunner& runner) const {
    return !isNone() && runner.tick() >= target_;
}

}  // namespace cs::net
