#pragma once

#include <deque>
#include <future>
#include <memory>

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"

// OpenAL's handles. Only the mixer includes this.

namespace cs {

bool isReady(const auto& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// An output and its context. OpenAL calls go to the device that the calling thread has in use.
class SoundDevice {
public:
    /// While it lives, this thread's calls go to `device`.
    class Use {
    public:
        explicit Use(const SoundDevice& device);
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
        ~Use();
    };

    /// Throws if there is no such output.
    explicit SoundDevice(AudioOutput output);

    /// The next `frames` of a loopback device, left and right alternating.
    std::vector<float> mix(int frames);

private:
    std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)> device_;
    std::unique_ptr<ALCcontext, void (*)(ALCcontext*)> context_;
};

/// Samples on the device.
class SoundBuffer {
public:
    SoundBuffer(const std::vector<float>& samples, bool stereo);
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;
    ~SoundBuffer() { alDeleteBuffers(1, &id_); }

    ALuint id() const { return id_; }

private:
    ALuint id_ = 0;
};

/// Keeps a voice of the device supplied with buffers, which are made one at a time on another thread.
class SoundQueue {
public:
    using Block = std::shared_ptr<const SoundBuffer>;

    /// `makeBlock` gives null at the end. If `patient`, `feed` waits for a block that is under way.
    SoundQueue(std::function<Block()> makeBlock, bool patient)
        : makeBlock_(std::move(makeBlock)), patient_(patient) {}

    void feed(ALuint source);
    bool busy() const { return next_.valid(); }

private:
    void dropPlayed(ALuint source);

    std::function<Block()> makeBlock_;
    bool patient_;
    bool ended_ = false;
    std::deque<Block> queued_;
    std::future<Block> next_;
};

/// One of the device's voices, playing one buffer or a queue of them.
class SoundChannel {
public:
    struct Controls {
        float gain = 0;
        float pitch = 1;
        bool loop = false;
        Vec3 position{};  ///< In the listener's frame. Distance does not lower the gain.
        Vec3 velocity{};  ///< Likewise.
    };

    SoundChannel(std::shared_ptr<const SoundBuffer> buffer, float startTime, const Controls& controls);
    SoundChannel(std::unique_ptr<SoundQueue> queue, const Controls& controls);
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;
    ~SoundChannel() { alDeleteSources(1, &id_); }

    /// Called once a frame.
    void set(const Controls& controls);
    bool sounding() const;
    /// Whether destroying it now would have to wait for another thread.
    bool busy() const { return queue_ && queue_->busy(); }

private:
    SoundChannel();

    std::shared_ptr<const SoundBuffer> buffer_;
    std::unique_ptr<SoundQueue> queue_;
    ALuint id_ = 0;
};

}  // namespace cs
