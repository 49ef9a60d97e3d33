/*
 * Counts a duel's loss as its scene starts and takes it back on a win. `_Win` works from the
 * totals that `onStart` loaded, so it depends on that having run.
 */
#include "garage/progression/race_tally.h"

#include <algorithm>

#include "common/keys.h"

namespace cs {

namespace {

constexpr int fiveWinsTask = 0;
constexpr int winsBeforeLast = 4;

}  // namespace

void ratetherace::onStart() {
    _win = store().get(keys::wins);
    _lose = store().get(keys::losses) + 1;
    store().set(keys::losses, _lose);
    winn = store().get(keys::winsTowardsTask);
    _task3type = store().get(keys::thirdTask);
    log().info("RASCHITANO");
}

void ratetherace::_Win() {
    log().info("WINNER");
    store().set(keys::losses, --_lose);
    store().set(keys::wins, ++_win);
    checking();
}

// The win that completes the task is also the first of the next five.
void ratetherace::checking() {
    if (_task3type != fiveWinsTask) return;
    // With 4 wins stored, a fifth sets the task's key, restarts from 0 and is stored as 1.
    if (winn >= winsBeforeLast) {
        winn = 0;
        store().set(keys::fiveWinsReached, "key for task checking");
    }
    // A count below 0 is lifted to 0.
    winn = std::max(winn + 1, 0);
    store().set(keys::winsTowardsTask, winn);
}

}  // namespace cs
