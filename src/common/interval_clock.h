#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/store/store.h"

namespace cs {

class Text;

/// 179 seconds as "02:59".
std::string countdownText(int seconds);

/// Counts the seconds of play towards something that comes round again and again. Time passes only while a
/// scene with such a clock runs; the count goes from scene to scene through the store.
class IntervalClock : public Component {
public:
    int timeSinceLastIncrementInSeconds = 0;
    int incrementIntervalInSeconds;
    int timeLeftInSeconds = 0;
    Ref<Text> _timeText;  ///< The countdown. Optional.

    /// Stops counting for good, and writes the count no more: after a wipe it belongs to a save that is gone.
    void stopCounting() { cancel("Count"); }
    /// Whether it stands at the end of an interval, waiting to be started again. Only a resting clock does.
    bool resting() const { return timeSinceLastIncrementInSeconds >= incrementIntervalInSeconds; }

protected:
    /// What comes after an interval: the next one at once, or a rest at the full count until the clock is
    /// started again.
    enum class AtInterval { StartsOver, Rests };

    IntervalClock(StoreKey<int> secondsKey, int interval, AtInterval atInterval = AtInterval::StartsOver)
        : incrementIntervalInSeconds(interval), secondsKey_(secondsKey), atInterval_(atInterval) {}

    /// Carries on from the stored count, with `headStart` seconds added to it. A clock that rests may carry
    /// on from a rest, and then rests again after one tick.
    void startCounting(int headStart = 0);
    /// Begins the interval again from nothing, and stores that.
    void restartCount();

private:
    /// Every second, before it is counted.
    virtual void onTick() {}
    virtual void onIntervalOver() = 0;

    void onQuit() override;
    void Count();
    void setCount(int seconds);

    StoreKey<int> secondsKey_;
    AtInterval atInterval_;
};

}  // namespace cs
