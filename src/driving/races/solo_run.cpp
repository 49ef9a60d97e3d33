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
    _scoreDev = soloTarget(_scoreDev, difficultyOf(store()));
}

void finishh::onEnable() {
    _scorePLY = store().get(keys::driftScore);
    after("results", 2, [this] { results(); });
}

void finishh::results() {
    const bool won = _scorePLY >= _scoreDev;
    (won ? _Win : _Lose)->setActive(true);
    (won ? _2DEV : _1DEV)->setNumber(_scoreDev);
    (won ? _2PLY : _1PLY)->setNumber(_scorePLY);
}

}  // namespace cs
