/*
 * Wraps OpenAL: opens a device and its context, uploads samples as buffers, and plays them through
 * sources, either as one buffer or as a queue refilled while it plays. The buffer and source calls
 * act on the calling thread's context, so a `Use` has to be alive wherever buffers and channels
 * are made, fed or destroyed. A channel with a queue is fed from `set`, which has to be called
 * regularly for the sound to start and go on.
 */
#include "platform/audio/sound_device.h"

#include <stdexcept>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <dlfcn.h>

namespace cs {

namespace {

constexpr float sourceRadius = 2;       ///< Metres. Nearer than this, a sound is all round the listener.
constexpr std::size_t blocksAhead = 6;  ///< Enough for a queue to play on through a slow scene change.

/// OpenAL tries ALSA, which prints a page of complaints on a machine without a sound card.
void hushAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    struct Ignore {
        static void message(const char*, int, const char*, int, const char*, ...) {}
    };
    // `RTLD_NODELETE` keeps the library loaded after `dlclose`, and with it the handler set below.
    // Where ALSA is not installed, there is nothing to hush.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NODELETE);
    if (!alsa) return;
    if (void* setHandler = dlsym(alsa, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(Handler)>(setHandler)(Ignore::message);
    }
    dlclose(alsa);
}

ALCdevice* openDevice(AudioOutput output) {
    hushAlsa();
    return output == AudioOutput::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
}

/// OpenAL's listener looks along -z.
void setVector(ALuint source, ALenum property, Vec3 vector) {
    alSource3f(source, property, vector.x, vector.y, -vector.z);
}

ALint sourceValue(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

SoundDevice::Use::Use(const SoundDevice& device) {
    alcSetThreadContext(device.context_.get());
}

SoundDevice::Use::~Use() {
    // Clears the context instead of restoring an earlier one, so a `Use` inside another on the
    // same thread would leave the outer one without effect.
    alcSetThreadContext(nullptr);
}

SoundDevice::SoundDevice(AudioOutput output)
    : device_(openDevice(output), alcCloseDevice), context_(nullptr, alcDestroyContext) {
    if (!device_) throw std::runtime_error("there is no sound device");

    // clang-format off
    constexpr ALCint speakers[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    // `mix` provides room for two floats per frame, so the channels and sample type here must
    // agree with it.
    constexpr ALCint loopback[] = {ALC_FREQUENCY, AudioClip::sampleRate,
                                   ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                   ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                   ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    // clang-format on
    context_.reset(alcCreateContext(device_.get(), output == AudioOutput::Loopback ? loopback : speakers));
    if (!context_) throw std::runtime_error("the sound device does not start");

    const Use use(*this);
    alDistanceModel(AL_NONE);
}

std::vector<float> SoundDevice::mix(int frames) {
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(device_.get(), samples.data(), frames);
    return samples;
}

SoundBuffer::SoundBuffer(const std::vector<float>& samples, bool stereo) {
    std::vector<ALshort> packed(samples.size());
    std::ranges::transform(samples, packed.begin(), [](float sample) {
        // Clamped before scaling: 1.5 would come to about 49150, too much for 16 bits, and gives
        // 32767 instead.
        return static_cast<ALshort>(roundToInt(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX));
    });
    alGenBuffers(1, &id_);
    alBufferData(id_, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, packed.data(),
                 static_cast<ALsizei>(packed.size() * sizeof(ALshort)), AudioClip::sampleRate);
}

void SoundQueue::feed(ALuint source) {
    dropPlayed(source);
    if (!ended_ && !busy() && queued_.size() < blocksAhead) {
        // `std::ref` runs the queue's own `makeBlock_`, so what a stream keeps inside it carries
        // over to the next block. `next_` is declared last and so destroyed first, which waits for
        // the thread while `makeBlock_` still exists.
        next_ = std::async(std::launch::async, std::ref(makeBlock_));
    }
    if (!busy() || !(patient_ || isReady(next_))) return;

    Block block = next_.get();
    ended_ = !block;
    if (ended_) return;
    const ALuint id = queued_.emplace_back(std::move(block))->id();
    alSourceQueueBuffers(source, 1, &id);
    // It has yet to start, or has run dry.
    if (sourceValue(source, AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source);
}

void SoundQueue::dropPlayed(ALuint source) {
    for (ALint played = sourceValue(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint id = 0;
        alSourceUnqueueBuffers(source, 1, &id);
        // OpenAL unqueues the oldest buffer first, which is the front one here. It has to leave
        // the source before it is released, since a buffer still queued cannot be deleted.
        queued_.pop_front();
    }
}

SoundChannel::SoundChannel() {
    alGenSources(1, &id_);
    alSourcei(id_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(id_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(id_, AL_SOURCE_RADIUS, sourceRadius);
}

SoundChannel::SoundChannel(std::shared_ptr<const SoundBuffer> buffer, float startTime,
                           const Controls& controls)
    : SoundChannel() {
    buffer_ = std::move(buffer);
    alSourcei(id_, AL_BUFFER, static_cast<ALint>(buffer_->id()));
    alSourcef(id_, AL_SEC_OFFSET, startTime);
    set(controls);
    alSourcePlay(id_);
}

SoundChannel::SoundChannel(std::unique_ptr<SoundQueue> queue, const Controls& controls) : SoundChannel() {
    queue_ = std::move(queue);
    set(controls);
}

void SoundChannel::set(const Controls& controls) {
    alSourcef(id_, AL_GAIN, controls.gain);
    alSourcef(id_, AL_PITCH, controls.pitch);
    // With looping on, OpenAL would count no buffer of a queue as processed, and `dropPlayed`
    // would never make room.
    alSourcei(id_, AL_LOOPING, controls.loop && !queue_);  // A stream does its own looping.
    setVector(id_, AL_POSITION, controls.position);
    setVector(id_, AL_VELOCITY, controls.velocity);
    if (queue_) queue_->feed(id_);
}

bool SoundChannel::sounding() const {
    return sourceValue(id_, AL_SOURCE_STATE) == AL_PLAYING;
}

}  // namespace cs
