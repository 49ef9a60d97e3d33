#pragma once

#include "platform/audio/audio_source.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace cs {

/// A stored volume with its slider. The source, the slider and the label are all optional.
class MusicVolume : public Component {
public:
    std::string volumeKey = "Example_AudioVolume";
    Ref<AudioSource> audioSource;
    Ref<Slider> volumeSlider;
    Ref<Text> volumeValue;
    float DefaultVolume = 0;

    /// Applies and stores it in whole hundredths.
    void SetVolume(float volume);
    void GetAudioSource(Ref<AudioSource> source) { audioSource = source; }

private:
    void onStart() override;
    void showSlider();
};

/// Hands the music's source to a volume slider.
class MusicVolumeSearcher : public Component {
public:
    Ref<MusicVolume> _script;
    Ref<AudioSource> searchedAudioSource;

private:
    void onStart() override;
};

}  // namespace cs
