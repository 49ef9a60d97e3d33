#pragma once

#include <future>
#include <list>
#include <map>

#include "platform/audio/voice.h"

namespace cs {

bool isReady(const auto& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Makes playbacks heard: shares out the device's channels, and has clips rendered when they are needed.
class Mixer {
public:
    /// Opens the device, which may take a while. Throws if there is none.
    Mixer(Log& log, AudioOutput output) : log_(log), output_(output), device_(output) {}
    ~Mixer();

    void add(std::shared_ptr<const Playback> playback) { voices_.emplace_back(std::move(playback)); }
    void update(const std::optional<Pose>& ears, const Clock& clock);
    std::vector<float> mix(int frames) { return device_.mix(frames); }

private:
    using Buffer = std::shared_ptr<const SoundBuffer>;

    struct Rendering {
        std::shared_future<Buffer> buffer;  ///< Null if the recipe failed.
        double lastUsed = 0;
    };

    void shareOutChannels(double now);
    /// Null until the clip has been rendered.
    Buffer bufferFor(const Asset<AudioClip>& clip, double now);
    Buffer render(const AudioClip& clip) const;
    void forgetUnusedClips(double now);

    Log& log_;
    AudioOutput output_;
    SoundDevice device_;
    std::map<Asset<AudioClip>, Rendering> renderings_;
    std::list<Voice> voices_;
};

}  // namespace cs
