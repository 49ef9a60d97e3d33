/*
 * Holds the delayed steps that finishes share, leaving it to derived classes when to judge and how
 * to remove a clock.
 */
#include "driving/races/judging.h"

#include "common/keys.h"
#include "platform/ui/text.h"

namespace cs {

void ScoreJudge::judge() {
    // Points scored during the two-second wait don't count. `_scoreDev`, in contrast, is read only
    // in `results`.
    _scorePLY = store().get(keys::driftScore);
    after("results", 2, [this] { results(); });
}

void ScoreJudge::results() {
    const bool won = _scorePLY >= _scoreDev;
    (won ? _Win : _Lose)->setActive(true);
    (won ? _2DEV : _1DEV)->setNumber(_scoreDev);
    (won ? _2PLY : _1PLY)->setNumber(_scorePLY);
}

void ClockCleanUp::onEnable() {
    after("DestroyAll", 1, [this] { DestroyAll(); });
}

void ClockCleanUp::DestroyAll() {
    for (const Ref<Object>& timer : _timers) {
        if (!timer) {
            log().warning("An entry of the list of timers is empty");
            continue;
        }
        remove(*timer);
        log().info("{} has been destroyed", timer->name);
    }
}

}  // namespace cs
