/*
 * Race timing built on one-second timers that re-arm themselves, so cancelling the pending tick by
 * its name stops a clock. The start sequence can hold back a clock that begins on being enabled,
 * while the stopwatch waits out the same delay by itself.
 */
#include "driving/races/clocks.h"

#include "platform/scene/object.h"
#include "platform/ui/text.h"

namespace cs {

namespace {

constexpr int secondsPerMinute = 60;

}  // namespace

std::string minutesAndSeconds(int seconds) {
    // Minutes have no upper limit: 3725 gives "62:05".
    return fmt::format("{}:{:02}", seconds / secondsPerMinute, seconds % secondsPerMinute);
}

void TimeAttackCounting::onStart() {
    after("_ShadowFiend", startDelay, [this] { _ShadowFiend(); });
}

void TimeAttackCounting::show() {
    _txt->setText(minutesAndSeconds(_int_timer));
}

void TimeAttackCounting::_ShadowFiend() {
    ++_int_timer;
    show();
    after("_ShadowFiend", 1, [this] { _ShadowFiend(); });
}

void TimeAttackCounting::_AAAAA() {
    cancel("_ShadowFiend");
}

void timeer::setLimit(int seconds) {
    // Subtracting 1 keeps the seconds between 1 and 60 for limits of at least 1: 120 becomes 1 and
    // 60, 61 becomes 1 and 1.
    _min = (seconds - 1) / secondsPerMinute;
    _sec = seconds - _min * secondsPerMinute;
    show();
}

void timeer::onEnable() {
    show();
    after("count", 1, [this] { count(); });
}

void timeer::count() {
    --_sec;
    // Borrows a minute at 0, so both fields reach 0 together only at the very end.
    if (_sec == 0 && _min >= 1) {
        --_min;
        _sec = secondsPerMinute;
    }
    show();
    if (_sec == 0 && _min == 0) {
        _final->setActive(true);
        _lose->setActive(true);
        if (_dest_win) _dest_win->destroy();
    }
    after("count", 1, [this] { count(); });
}

void timeer::show() {
    MIN->setNumber(_min);
    SEC->setNumber(_sec);
}

void podgotovka::onStart() {
    _ANIMKA->setActive(true);
    if (_time) _time->setEnabled(false);
    after("staart", startDelay, [this] { staart(); });
}

void podgotovka::staart() {
    _ANIMKA->setActive(false);
    if (_time) _time->setEnabled(true);
}

}  // namespace cs
