/*
 * Lets components start and stop sounds, and registers the listeners that hear them. A source
 * keeps a handle to its clip's playback alone; one-shots are handed to `Audio` and left to it,
 * which is why `stop` does not reach them.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/playback.h"
#include "platform/engine.h"
#include "platform/scene/object.h"

namespace cs {

void AudioSource::play() {
    stop();
    if (!clip || !switchedOn()) return;
    // A negative or NaN start time fails the comparison and becomes 0.
    playback_ = engine().audio().start({.clip = clip, .source = this, .time = startTime > 0 ? startTime : 0});
}

void AudioSource::stop() {
    // `Audio` shares this playback, so the state has to change before the handle is let go, or the
    // clip would play on.
    if (isPlaying()) playback_->state = Playback::State::Stopped;
    playback_.reset();
}

bool AudioSource::isPlaying() const {
    return playback_ && playback_->playing();
}

float AudioSource::time() const {
    return isPlaying() ? static_cast<float>(playback_->time) : 0;
}

void AudioSource::playOneShot(Asset<AudioClip> shot, float volumeScale) {
    if (!shot || !(switchedOn() || ignoresPause)) return;
    engine().audio().start(
        {.clip = std::move(shot), .source = this, .oneShot = true, .volumeScale = volumeScale});
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

// Not `live`: a component attached before this one may call it from its own `onEnable`.
bool AudioSource::switchedOn() const {
    return enabled() && object().active();
}

void AudioListener::onEnable() {
    engine().audio().listeners_.push_back(this);
}

void AudioListener::onDisable() {
    std::erase(engine().audio().listeners_, this);
}

}  // namespace cs
