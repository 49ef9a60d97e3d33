#pragma once

#include <future>
#include <list>
#include <map>

#include "platform/audio/voice.h"

namespace cs {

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
    std::unique_ptr<SoundQueue> queueFor(const Voice& voice) const;
    /// Null if `recipe` fails or gives nothing.
    Buffer render(const std::function<std::vector<float>()>& recipe, bool stereo) const;
    /// A loopback's output must not depend on how fast the machine is.
    bool waitsForSamples() const { return output_ == AudioOutput::Loopback; }
    void forgetUnusedClips(double now);

    Log& log_;
    AudioOutput output_;
    SoundDevice device_;
    std::map<Asset<AudioClip>, Rendering> renderings_;
    std::list<Voice> voices_;
};

}  // namespace cs
