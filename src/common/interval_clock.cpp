/*
 * Counts seconds up towards an interval through a one-second callback that schedules itself again,
 * and shows the remainder as a countdown. The store receives the count on each tick, which lets
 * the next scene carry on from it.
 */
#include "common/interval_clock.h"

#include "platform/ui/text.h"

namespace cs {

std::string countdownText(int seconds) {
    constexpr int minute = 60;
    // Minutes do not roll over into hours: 3725 seconds read "62:05".
    return fmt::format("{:02}:{:02}", seconds / minute, seconds % minute);
}

void IntervalClock::startCounting(int headStart) {
    // With an interval of 60, a stored 75 becomes 59 for a clock that starts over, but 60 for one
    // that may rest.
    const int longest =
        atInterval_ == AtInterval::Rests ? incrementIntervalInSeconds : incrementIntervalInSeconds - 1;
    const int stored = std::max(std::min(store().get(secondsKey_), longest), 0);
    setCount(stored + headStart);
    after("Count", 1, [this] { Count(); });
}

// Schedules no tick, so a clock at rest also needs startCounting() to run again.
void IntervalClock::restartCount() {
    setCount(0);
    store().set(secondsKey_, 0);
}

void IntervalClock::onQuit() {
    // A clock that never started has nothing to say about the count.
    if (pending("Count")) store().set(secondsKey_, timeSinceLastIncrementInSeconds);
}

void IntervalClock::Count() {
    onTick();
    setCount(timeSinceLastIncrementInSeconds + 1);
    if (timeLeftInSeconds == 0) {
        onIntervalOver();
        if (atInterval_ == AtInterval::Rests) {
            // Trims any excess from a head start.
            setCount(incrementIntervalInSeconds);
            store().set(secondsKey_, timeSinceLastIncrementInSeconds);
            return;
        }
        // The countdown reads 00:00 until the next tick.
        timeSinceLastIncrementInSeconds = 0;
    }
    store().set(secondsKey_, timeSinceLastIncrementInSeconds);
    after("Count", 1, [this] { Count(); });
}

void IntervalClock::setCount(int seconds) {
    timeSinceLastIncrementInSeconds = seconds;
    // Held at 0, so a count past the interval still ends it on the next tick.
    timeLeftInSeconds = std::max(incrementIntervalInSeconds - seconds, 0);
    if (_timeText) _timeText->setText(countdownText(timeLeftInSeconds));
}

}  // namespace cs
