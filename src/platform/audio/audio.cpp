/*
 * Runs the game's sounds by its clock and passes them to a mixer that is opened on another thread.
 * Playbacks start and advance with or without the mixer; once it arrives, `adoptMixer` hands over
 * those already under way, and `start` adds later ones directly.
 */
#include "platform/audio/audio.h"

#include <cstdlib>

#include "platform/audio/mixer.h"
#include "platform/engine.h"
#include "platform/scene/object.h"

namespace cs {

Audio::Audio(Engine& engine, AudioOutput output) : engine_(engine), output_(output) {
    if (output == AudioOutput::None) return;
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);  // Our own line says all that a player needs.
    // A sound server can take a second to answer, and the game does not wait for it.
    opening_ = std::async(std::launch::async,
                          [&log = engine.log(), output] { return std::make_unique<Mixer>(log, output); });
    // Waits here, so that `mixLoopback` has a mixer from the first call on.
    if (output == AudioOutput::Loopback) adoptMixer();
}

Audio::~Audio() = default;

void Audio::update() {
    if (opening_.valid() && isReady(opening_)) adoptMixer();

    // Time moves before the mixer looks, so it sees this frame's state. Its voices share
    // ownership, so a playback dropped here still exists for them.
    for (const auto& playback : playbacks_) playback->advance(engine_.clock());
    std::erase_if(playbacks_, [](const auto& playback) { return !playback->playing(); });

    if (!mixer_) return;
    std::optional<Pose> ears;
    if (!listeners_.empty()) ears = listeners_.back()->object().drawnPose();
    mixer_->update(ears, engine_.clock());
}

std::vector<float> Audio::mixLoopback(double seconds) {
    if (output_ != AudioOutput::Loopback || !mixer_) return {};
    return mixer_->mix(roundToInt(seconds * AudioClip::sampleRate));
}

std::shared_ptr<Playback> Audio::start(Playback playback) {
    playback.followSource();
    const auto& started = playbacks_.emplace_back(std::make_shared<Playback>(std::move(playback)));
    if (mixer_) mixer_->add(started);
    return started;
}

void Audio::adoptMixer() {
    try {
        // `get` rethrows what the opening threw, and leaves `opening_` invalid, so `update` does
        // not try again.
        mixer_ = opening_.get();
    } catch (const std::exception& error) {
        engine_.log().warning("Playing without sound: {}", error.what());
        return;
    }
    for (const auto& playback : playbacks_) mixer_->add(playback);
}

}  // namespace cs
