#include "platform/audio/mixer.h"

#include "platform/core/clock.h"

namespace cs {

namespace {

constexpr int channelCount = 64;
constexpr int channelsKeptFromOneShots = 16;  ///< So that a pile-up cannot silence the engine or the music.
constexpr double clipKeepTime = 90;           ///< Seconds for which the samples of a silent clip are kept.

}  // namespace

Mixer::~Mixer() {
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
        Buffer buffer = bufferFor(voice.playback().clip, now);
        const int reserved = voice.playback().oneShot ? channelsKeptFromOneShots : 0;
        if (voice.hasChannel() || !buffer || free <= reserved) continue;
        voice.openChannel(std::move(buffer));
        --free;
    }
}

Mixer::Buffer Mixer::bufferFor(const Asset<AudioClip>& clip, double now) {
    Rendering& rendering = renderings_[clip];
    rendering.lastUsed = now;
    if (!rendering.buffer.valid()) {
        rendering.buffer = std::async(std::launch::async, [this, clip] { return render(*clip); });
    }
    // A loopback's output must not depend on how fast the machine is.
    return output_ == AudioOutput::Loopback || isReady(rendering.buffer) ? rendering.buffer.get() : nullptr;
}

Mixer::Buffer Mixer::render(const AudioClip& clip) const {
    const SoundDevice::Use use(device_);
    try {
        return std::make_shared<const SoundBuffer>(clip);
    } catch (const std::exception& error) {
        log_.error("A sound could not be made: {}", error.what());
        return nullptr;
    }
}

void Mixer::forgetUnusedClips(double now) {
    std::erase_if(renderings_, [&](const auto& entry) {
        return now - entry.second.lastUsed > clipKeepTime && isReady(entry.second.buffer);
    });
}

}  // namespace cs
