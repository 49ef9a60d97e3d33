/*
 * Keeps the time played in the store, with a repeating timer that adds whole minutes. The fields
 * are copies, read back after each count and passed to show.
 */
#include "frontend/menu/play_time.h"

#include "common/keys.h"

namespace cs {

namespace {

constexpr float minute = 60;  // s
constexpr int minutesPerHour = 60;

}  // namespace

void PlayTimeCounter::onStart() {
    read();
    every("count", minute, minute, [this] { count(); });
}

void PlayTimeCounter::count() {
    // With 1 hour and 59 minutes stored, the next count reaches 60, so the minutes return to 0 and
    // the hours become 2.
    if (store().add(keys::minutesPlayed, 1) >= minutesPerHour) {
        store().set(keys::minutesPlayed, 0);
        store().add(keys::hoursPlayed, 1);
    }
    read();
}

void PlayTimeCounter::read() {
    _hrs = store().get(keys::hoursPlayed);
    _min = store().get(keys::minutesPlayed);
    show();
}

void timeizuchayem::show() {
    _HRS->setNumber(_hrs);
    _MIN->setNumber(_min);
}

}  // namespace cs
