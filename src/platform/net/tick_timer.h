#pragma once

#include <cstdint>

namespace cs::net {

class NetRunner;

/// A moment in network ticks, which every peer counts alike. It travels as one word: the tick at which it
/// expires, or 0 for none.
class TickTimer {
public:
    constexpr TickTimer() = default;
    static constexpr TickTimer none() { return {}; }
    /// Expires `seconds` from the runner's current tick, rounded up to whole ticks.
    static TickTimer createFromSeconds(const NetRunner& runner, double seconds);
    static constexpr TickTimer atTick(std::int32_t tick) { return TickTimer(tick); }

    constexpr bool isNone() const { return target_ == 0; }
    /// False for none.
    bool expired(const NetRunner& runner) const;
    constexpr std::int32_t targetTick() const { return target_; }

    friend constexpr bool operator==(TickTimer, TickTimer) = default;

private:
    constexpr explicit TickTimer(std::int32_t target) : target_(target) {}

    std::int32_t target_ = 0;
};

}  // namespace cs::net
