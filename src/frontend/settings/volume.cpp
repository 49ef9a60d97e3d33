/*
 * Carries a volume from the store to the source, slider and label, and back to the store when the
 * slider moves. A second component finds the tagged music object and passes on its source.
 */
#include "frontend/settings/volume.h"

#include "common/tags.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"

namespace cs {

void MusicVolume::SetVolume(float volume) {
    constexpr float steps = 100;
    // 0.456 becomes 45.6, then 46, then 0.46; 1.3 comes back as 1.3 and is clamped to 1.
    const float rounded = clamp01(roundToInt(volume * steps) / steps);
    if (audioSource) audioSource->volume = rounded;
    showSlider();
    store().setFloat(volumeKey, rounded);
    store().save();
}

void MusicVolume::onStart() {
    const float volume = store().getFloat(volumeKey, DefaultVolume);
    SetVolume(volume);
    if (volumeSlider) {
        volumeSlider->setValue(volume);
        volumeSlider->onChanged.bind(*this, &MusicVolume::SetVolume);
    }
    // SetVolume wrote the label before the slider held the stored value, so it is written again.
    showSlider();
}

void MusicVolume::showSlider() {
    if (volumeValue && volumeSlider) volumeValue->setText(fmt::format("{:.2f}", volumeSlider->value()));
}

void MusicVolumeSearcher::onStart() {
    const Ref<Object> music = scene().findWithTag(tags::music);
    if (!music) {
        log().error("Объект с тегом 'MusicVolume' не найден!");
        return;
    }
    searchedAudioSource = music->get<AudioSource>();
    _script->GetAudioSource(searchedAudioSource);
}

}  // namespace cs
