/*
 * Moves a share between 0 and 1 over fadeTime and writes it, times the player's volume, to the
 * audio source in each late update.
 */
#include "frontend/audio/music_fader.h"

#include "common/keys.h"
#include "platform/core/clock.h"
#include "platform/scene/object.h"

namespace cs {

MusicFader& MusicFader::of(const AudioSource& source) {
    return *source.object().get<MusicFader>();
}

void MusicFader::fadeIn() {
    // A source still playing keeps its share, so a fade-in that interrupts a fade-out at 0.4 rises
    // from there.
    if (!source().isPlaying()) share_ = 0;
    direction_ = 1;
    source().play();
    applyVolume();
}

void MusicFader::applyVolume() {
    source().volume = store().has(keys::musicOff) ? 0 : share_ * store().get(keys::musicVolume);
}

void MusicFader::onLateUpdate() {
    if (fading()) {
        // Real time, because music plays on through a pause.
        share_ = clamp01(share_ + direction_ * clock().unscaledDelta() / fadeTime);
        if (direction_ < 0 && share_ == 0) source().stop();
        // Clamping makes the ends exactly 0 and 1, so equality is enough to end the fade.
        if (share_ == (direction_ < 0 ? 0 : 1)) direction_ = 0;
    }
    applyVolume();
}

AudioSource& MusicFader::source() const {
    return *object().get<AudioSource>();
}

void FadesIn::onEnable() {
    object().get<MusicFader>()->fadeIn();
}

}  // namespace cs
