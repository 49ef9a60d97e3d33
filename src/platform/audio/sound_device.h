#pragma once

#include <memory>

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"

// OpenAL's handles. Only the mixer includes this.

namespace cs {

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

/// A clip's samples on the device.
class SoundBuffer {
public:
    /// Runs the clip's recipe.
    explicit SoundBuffer(const AudioClip& clip);
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;
    ~SoundBuffer() { alDeleteBuffers(1, &id_); }

    ALuint id() const { return id_; }

private:
    ALuint id_ = 0;
};

/// One of the device's voices, playing one buffer.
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
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;
    ~SoundChannel() { alDeleteSources(1, &id_); }

    void set(const Controls& controls);
    bool sounding() const;

private:
    std::shared_ptr<const SoundBuffer> buffer_;
    ALuint id_ = 0;
};

}  // namespace cs
