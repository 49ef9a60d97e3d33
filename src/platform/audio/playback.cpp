/*
 * Moves one playing of a clip through time and decides when it ends. `advance` first takes over
 * the source's current settings, then adds the frame's time.
 */
#include "platform/audio/playback.h"

#include "platform/core/clock.h"

namespace cs {

namespace {

constexpr float lowestPitch = 0.05f;
constexpr float highestPitch = 8;

/// Unlike `std::clamp`, it lets no NaN through.
float within(float value, float low, float high) {
    return value > low ? std::min(value, high) : low;
}

}  // namespace

bool Playback::paused(const Clock& clock) const {
    return clock.timeScale() == 0 && !settings.ignoresPause;
}

void Playback::followSource() {
    settings = *source;
    settings.volume = within(settings.volume * volumeScale, 0, 1);
    settings.pitch = oneShot ? 1 : within(settings.pitch, lowestPitch, highestPitch);
    settings.loop = settings.loop && !oneShot;
}

void Playback::advance(const Clock& clock) {
    if (source && source->live()) {
        // Without a live source, a one-shot that ignores pause goes on with the settings last
        // copied.
        followSource();
    } else if (!(oneShot && settings.ignoresPause)) {
        state = State::Stopped;
    }
    if (!playing() || paused(clock)) return;

    time += clock.unscaledDelta() * settings.pitch;
    if (time < clip->length) return;
    // A looping clip of length 2 at time 4.5 goes on from 0.5. Length 0 would make `fmod` give
    // NaN, so such a clip finishes.
    if (settings.loop && clip->length > 0) {
        time = std::fmod(time, clip->length);
    } else {
        state = State::Finished;
    }
}

}  // namespace cs
