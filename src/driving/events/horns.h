#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"

// The hot rod's horns in the night yard.

namespace cs {

/// Sounds one of two horns now and then, 30 to 59 seconds apart.
class BeepBeepVGolove : public Component {
public:
    static constexpr int shortestWait = 30, longestWait = 59;  // Seconds.

    Asset<AudioClip> BeepBeep1, BeepBeep2;
    Ref<AudioSource> src;

    /// Sounds a horn and sets the next one.
    void BeebBeebBeeb();

private:
    void onStart() override;
    void schedule();
};

/// Sounds its horn each time it is switched on, as in a cut scene.
class BeepBeepInCutScene : public Component {
public:
    Asset<AudioClip> _beep_beep;
    Ref<AudioSource> _beepBeep;

private:
    void onEnable() override;
};

}  // namespace cs
