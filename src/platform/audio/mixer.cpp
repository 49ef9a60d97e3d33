/*
 * Gives voices channels of the device and has their samples made on other threads. Each frame,
 * `update` refreshes the voices, shares out free channels, then drops finished voices and clips
 * long unused. A whole clip is rendered once into a buffer that voices share, while a streamed one
 * gets a queue for each voice.
 */
#include "platform/audio/mixer.h"

#include "platform/core/clock.h"

namespace cs {

namespace {

constexpr int channelCount = 64;
constexpr int channelsKeptFromOneShots = 16;  ///< So that a pile-up cannot silence the engine or the music.
constexpr double clipKeepTime = 90;           ///< Seconds for which the samples of a silent clip are kept.

}  // namespace

Mixer::~Mixer() {
    // The buffers and channels are deleted here rather than with the members, because that needs
    // the context in use. Clearing also waits for renderings still under way, which use this
    // mixer.
    const SoundDevice::Use use(device_);
    voices_.clear();
    renderings_.clear();
}

void Mixer::update(const std::optional<Pose>& ears, const Clock& clock) {
    const SoundDevice::Use use(device_);
    for (Voice& voice : voices_) voice.update(ears, clock);
    shareOutChannels(clock.unscaledNow());
    voices_.remove_if([](const Voice& voice) { return voice.over(); });
    forgetUnusedClips(clock.unscaledNow());
}

void Mixer::shareOutChannels(double now) {
    auto free = channelCount - std::ranges::count_if(voices_, &Voice::hasChannel);
    for (Voice& voice : voices_) {
        if (!voice.hasChannel() && !voice.wantsChannel()) continue;
        const Asset<AudioClip>& clip = voice.playback().clip;
        // Voices that already have a channel come through here too: asking renews `lastUsed`, so a
        // clip being heard is not forgotten.
        Buffer buffer = clip->stream ? nullptr : bufferFor(clip, now);
        const int reserved = voice.playback().oneShot ? channelsKeptFromOneShots : 0;
        // With 48 channels taken, 16 are free: a one-shot is passed over, while another voice
        // still gets one. Whoever misses out is considered again next frame if it still wants a
        // channel.
        if (voice.hasChannel() || !(buffer || clip->stream) || free <= reserved) continue;
        if (buffer) {
            voice.openChannel(std::move(buffer));
        } else {
            voice.openChannel(queueFor(voice));
        }
        --free;
    }
}

Mixer::Buffer Mixer::bufferFor(const Asset<AudioClip>& clip, double now) {
    Rendering& rendering = renderings_[clip];
    rendering.lastUsed = now;
    if (!rendering.buffer.valid()) {
        rendering.buffer =
            std::async(std::launch::async, [this, clip] { return render(clip->render, clip->stereo); });
    }
    return waitsForSamples() || isReady(rendering.buffer) ? rendering.buffer.get() : nullptr;
}

std::unique_ptr<SoundQueue> Mixer::queueFor(const Voice& voice) const {
    const AudioClip& clip = *voice.playback().clip;
    AudioStream stream = clip.stream(voice.startTime(), voice.playback().settings.loop);
    return std::make_unique<SoundQueue>(
        [this, stream = std::move(stream), stereo = clip.stereo] { return render(stream, stereo); },
        waitsForSamples());
}

Mixer::Buffer Mixer::render(const std::function<std::vector<float>()>& recipe, bool stereo) const {
    const SoundDevice::Use use(device_);
    try {
        const std::vector<float> samples = recipe();
        return samples.empty() ? nullptr : std::make_shared<const SoundBuffer>(samples, stereo);
    } catch (const std::exception& error) {
        log_.error("A sound could not be made: {}", error.what());
        return nullptr;
    }
}

void Mixer::forgetUnusedClips(double now) {
    std::erase_if(renderings_, [&](const auto& entry) {
        // Dropping an unfinished rendering would hold up the frame until its thread was done, so
        // it stays until ready.
        return now - entry.second.lastUsed > clipKeepTime && isReady(entry.second.buffer);
    });
}

}  // namespace cs
