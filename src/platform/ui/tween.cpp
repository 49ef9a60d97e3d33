/*
 * Moves values towards their targets a frame at a time. A tween waits while its elapsed time is
 * negative, reads its origin on its first active frame, and is dropped once its owner is null,
 * which is also how finished and replaced tweens are marked.
 */
#include "platform/ui/tween.h"

namespace cs {

float eased(Ease ease, float progress) {
    constexpr float overshoot = 1.7f;  // Peaks a tenth beyond the target.
    const float t = clamp01(progress);
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - rest * rest * rest;
        case Ease::InOut: return smoothstep(0, 1, t);
        case Ease::Overshoot: return 1 - rest * rest * (rest - overshoot * t);
    }
    return t;
}

void Tweens::stopAllOf(const Component& owner) {
    std::erase_if(running_, [&](const Tween& tween) { return tween.owner.get() == &owner; });
}

void Tweens::advance(float seconds) {
    for (Tween& tween : running_) {
        tween.elapsed += seconds;
        if (!tween.owner || tween.elapsed < 0) continue;
        if (!tween.origin) begin(tween);
        // Tested before the division, so a tween of zero seconds goes straight to its target.
        const bool finished = tween.elapsed >= tween.seconds;
        const float share = finished ? 1 : eased(tween.ease, tween.elapsed / tween.seconds);
        tween.write(glm::mix(*tween.origin, tween.target, share));
        // Only marked here, because erasing would shift the elements under the loop.
        if (finished) tween.owner = nullptr;
    }
    std::erase_if(running_, [](const Tween& tween) { return !tween.owner; });
}

void Tweens::begin(Tween& tween) {
    for (Tween& other : running_) {
        // The tween itself has no origin yet, so it is spared, as are those still waiting.
        if (other.origin && other.owner == tween.owner && other.property == tween.property)
            other.owner = nullptr;
    }
    tween.origin = tween.read();
}

}  // namespace cs
