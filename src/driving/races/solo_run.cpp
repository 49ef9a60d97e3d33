/*
 * Raises a solo run's target by the difficulty, for display and judging alike.
 */
#include "driving/races/solo_run.h"

#include "driving/races/difficulty.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"

namespace cs {

void ScreenAbsolute::YAFIGARYUKODNOCHYU() {
    _scoreDev = soloTarget(_scoreDev, difficultyOf(store()));
    _DEV_Screen->setNumber(_scoreDev);
}

void finishh::onStart() {
    // This may run after `judge`, since `results` reads the target two seconds later.
    _scoreDev = soloTarget(_scoreDev, difficultyOf(store()));
}

}  // namespace cs
