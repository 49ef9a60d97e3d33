#pragma once

#include "platform/audio/audio_source.h"
#include "platform/core/math.h"

namespace cs {

class Clock;

/// One playing of a clip, timed by the game's clock whether or not anybody hears it.
struct Playback {
    enum class State { Playing, Stopped, Finished };

    Asset<AudioClip> clip;
    Ref<AudioSource> source;
    bool oneShot = false;
    float volumeScale = 1;
    double time = 0;  ///< Seconds into the clip.
    State state = State::Playing;
    AudioSettings settings;  ///< The source's as last seen, within their ranges.

    bool playing() const { return state == State::Playing; }
    bool paused(const Clock& clock) const;
    /// Takes over the settings of the source, which has to exist.
    void followSource();
    void advance(const Clock& clock);
};

}  // namespace cs
