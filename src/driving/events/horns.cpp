/*
 * Plays horn sounds: one component sets its own timer again after each sound, the other plays once
 * per enabling.
 */
#include "driving/events/horns.h"

#include "platform/core/random.h"

namespace cs {

void BeepBeepVGolove::onStart() {
    schedule();
}

void BeepBeepVGolove::schedule() {
    // The upper bound is exclusive, hence the + 1.
    const int wait = random().integer(shortestWait, longestWait + 1);
    after("BeebBeebBeeb", static_cast<float>(wait), [this] { BeebBeebBeeb(); });
}

void BeepBeepVGolove::BeebBeebBeeb() {
    const Asset<AudioClip>& horn = random().integer(0, 2) == 0 ? BeepBeep1 : BeepBeep2;
    if (src) src->playOneShot(horn);
    schedule();
}

void BeepBeepInCutScene::onEnable() {
    if (_beepBeep) _beepBeep->playOneShot(_beep_beep);
}

}  // namespace cs
