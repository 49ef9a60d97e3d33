#pragma once

#include "platform/audio/audio_source.h"

namespace cs {

/// The click of every button on its screen.
class ClickSound : public Component {
public:
    Ref<AudioSource> source;
    Asset<AudioClip> clip;

    void play() { source->playOneShot(clip); }
};

}  // namespace cs
