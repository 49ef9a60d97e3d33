/*
 * Sounds a car's engine while the main camera is near enough to hear it. Each update first starts
 * or stops the sources by distance and then mixes those that play, from the controller's revs and
 * accelerator. The sources exist only while `m_StartedSound` is set, so nothing may be mixed
 * outside that time.
 */
#include "driving/ai/car_audio.h"

#include "common/tags.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"

namespace cs {

namespace {

constexpr float fullVolumeWithin = 5;  // Metres.
constexpr float simpleVolume = 0.1f;
// The revs between which the low clips give way to the high ones.
constexpr float lowRevs = 0.2f;
constexpr float highRevs = 0.8f;

/// Keeps a cross-fade from sagging in its middle.
float bend(float share) {
    // Half becomes 0.75, so two clips at the middle of a fade are each louder than half.
    return 1 - (1 - share) * (1 - share);
}

}  // namespace

void CarAudio::onUpdate() {
    if (!camera_) camera_ = scene().findWithTag(tags::mainCamera);
    const float distance = glm::distance(camera_->position(), object().position());
    // Both tests are strict, so at exactly the limit the sound stays as it was.
    if (m_StartedSound && distance > maxRolloffDistance) stopSound();
    if (!m_StartedSound && distance < maxRolloffDistance) startSound();
    if (m_StartedSound) mix();
}

void CarAudio::startSound() {
    m_HighAccel = addSource(highAccelClip);
    if (engineSoundStyle == EngineAudioOptions::FourChannel) {
        m_LowAccel = addSource(lowAccelClip);
        m_LowDecel = addSource(lowDecelClip);
        m_HighDecel = addSource(highDecelClip);
    }
    m_StartedSound = true;
}

void CarAudio::stopSound() {
    // Takes every audio source on the object, including any that another component added.
    for (const auto& component : object().components()) {
        if (dynamic_cast<AudioSource*>(component.get())) component->destroy();
    }
    m_StartedSound = false;
}

AudioSource& CarAudio::addSource(const Asset<AudioClip>& clip) {
    auto& source = object().add<AudioSource>();
    source.clip = clip;
    // Silent until `mix` sets the volume, later in the same update.
    source.volume = source.dopplerLevel = 0;
    source.loop = source.spatial = true;
    source.minDistance = fullVolumeWithin;
    source.maxDistance = maxRolloffDistance;
    // A random start keeps cars with the same clip from sounding in step.
    source.startTime = clip ? random().range(0, clip->length) : 0;
    source.play();
    return source;
}

void CarAudio::mix() {
    const auto set = [this](AudioSource& source, float pitch, float volume) {
        source.pitch = pitch;
        source.volume = volume;
        source.dopplerLevel = useDoppler ? dopplerLevel : 0;
    };
    const float revs = m_CarController->Revs();
    const float lowPitch = blend(lowPitchMin, lowPitchMax, revs) * pitchMultiplier;
    const float highPitch = lowPitch * highPitchMultiplier;
    // Returns before the other three sources, which `startSound` does not make in this style. The
    // style must therefore not change while the sound is on.
    if (engineSoundStyle == EngineAudioOptions::Simple) return set(*m_HighAccel, highPitch, simpleVolume);

    const float accel = m_CarController->AccelInput();
    // At 0.2 revs or less only the low clips sound, at 0.8 or more only the high ones; at 0.5 both
    // get 0.75 before the accelerator shares them out.
    const float high = fraction(lowRevs, highRevs, revs);
    set(*m_LowAccel, lowPitch, bend(1 - high) * bend(accel));
    set(*m_LowDecel, lowPitch, bend(1 - high) * bend(1 - accel));
    set(*m_HighAccel, highPitch, bend(high) * bend(accel));
    set(*m_HighDecel, highPitch, bend(high) * bend(1 - accel));
}

}  // namespace cs
