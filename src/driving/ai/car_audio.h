#pragma once

#include "driving/ai/car_controller.h"
#include "platform/audio/audio_source.h"

namespace cs {

/// An AI car's engine sound. It exists only while the main camera is near enough to hear it.
class CarAudio : public Component {
public:
    enum class EngineAudioOptions {
        Simple,       ///< `highAccelClip` alone.
        FourChannel,  ///< The four clips, faded into each other by the revs and the accelerator.
    };

    EngineAudioOptions engineSoundStyle = EngineAudioOptions::FourChannel;
    Asset<AudioClip> lowAccelClip, lowDecelClip, highAccelClip, highDecelClip;
    float pitchMultiplier = 1;
    float lowPitchMin = 1;
    float lowPitchMax = 6;
    float highPitchMultiplier = 0.25f;
    float maxRolloffDistance = 75;  ///< Metres.
    float dopplerLevel = 1;
    bool useDoppler = true;

private:
    void onStart() override { m_CarController = object().get<CarController>(); }
    void onUpdate() override;

    void startSound();
    void stopSound();
    AudioSource& addSource(const Asset<AudioClip>& clip);
    void mix();

    Ref<AudioSource> m_LowAccel, m_LowDecel, m_HighAccel, m_HighDecel;
    bool m_StartedSound = false;
    Ref<CarController> m_CarController;
    Ref<Object> camera_;
};

}  // namespace cs
