#pragma once

#include "platform/audio/audio_source.h"

namespace cs {

/// Sets the volume of the music source on its object: the player's music volume, or none while the music is
/// switched off, times its fade. A source has only the one fade, so a new one takes over from a running one.
class MusicFader : public Component {
public:
    static constexpr float fadeTime = 1;  ///< Seconds.

    static MusicFader& of(const AudioSource& source);

    /// Plays the source from its start, and brings it up.
    void fadeIn();
    /// Brings it down, and then stops it.
    void fadeOut() { direction_ = -1; }
    bool fading() const { return direction_ != 0; }
    /// It does this in every frame anyway.
    void applyVolume();

private:
    void onCreate() override { applyVolume(); }
    void onLateUpdate() override;

    AudioSource& source() const;

    float share_ = 0;  ///< Of the full volume.
    float direction_ = 0;
};

/// Fades the music on its object in whenever it is enabled.
class FadesIn : public Component {
private:
    void onEnable() override;
};

}  // namespace cs
