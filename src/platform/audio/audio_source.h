#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/assets.h"
#include "platform/scene/component.h"

namespace cs {

struct Playback;

/// How a source sounds. Changes apply at once to what it is playing, and glide rather than step.
struct AudioSettings {
    float volume = 1;  ///< From 0 to 1.
    float pitch = 1;   ///< Playing speed.
    bool loop = false;
    /// For menus and music. Other sources fall silent and hold their place while the time scale is 0.
    bool ignoresPause = false;

    bool spatial = false;     ///< Heard from the object's place. Otherwise flat: the same everywhere.
    float minDistance = 8;    ///< Metres within which it is at full volume.
    float maxDistance = 150;  ///< Metres at which it has faded out.
    float dopplerLevel = 1;   ///< 0 for no doppler shift.
};

/// Plays a clip, and any number of one-shots on top of it. It behaves the same with no sound device.
class AudioSource : public Component, public AudioSettings {
public:
    Asset<AudioClip> clip;  ///< Read by `play`.
    bool playOnEnable = false;
    float startTime = 0;  ///< Seconds into the clip at which `play` begins.

    /// Starts `clip` afresh. Does nothing without a clip, or while switched off.
    void play();
    /// Stops the clip. One-shots play on.
    void stop();
    bool isPlaying() const;
    /// Seconds into the clip; 0 when it is not playing.
    float time() const;

    /// Plays `shot` once at its own pitch, at `volume` times `volumeScale`. It ends when the source is
    /// switched off, unless `ignoresPause` is set: a click outlives the panel or the scene that it closes.
    void playOneShot(Asset<AudioClip> shot, float volumeScale = 1);

private:
    void onEnable() override;
    void onDisable() override { stop(); }

    bool switchedOn() const;

    std::shared_ptr<Playback> playback_;
};

/// The ears. Without a live listener nothing is heard; of several, the one enabled last counts.
class AudioListener : public Component {
private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace cs
