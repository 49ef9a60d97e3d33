/*
 * Finds the player's car once, at the start, then runs an endless routine that reports its rounded
 * distance to the derived class.
 */
#include "driving/police/player_watcher.h"

#include "driving/ai/sensors.h"

namespace cs {

void PlayerWatcher::onStart() {
    _target = findPlayerCar(*this);
    if (_target) run(watch());
}

Routine PlayerWatcher::watch() {
    while (true) {
        if (_target) {
            playerIsAt(roundToInt(glm::distance(object().position(), _target->position())));
        } else {
            log().warning("Целевой объект (_target) не задан!");
        }
        // Outside the test, so that a pass without a target waits too; otherwise the loop would
        // spin without yielding.
        co_await waitSeconds(period_);
    }
}

}  // namespace cs
