/*
 * Sets the renderer's quality level in two ways. The dropdown's choice is stored and applied again
 * at the next start, while the pair of buttons changes only the renderer, and the level found at
 * the start returns when their component is destroyed.
 */
#include "frontend/settings/quality.h"

#include "frontend/localisation/phrase.h"
#include "platform/engine.h"
#include "platform/render/renderer.h"

namespace cs {

void QualityTextures::onStart() {
    Renderer& renderer = engine().renderer();
    // Comes before the test for a dropdown, so that a component without one still applies the
    // stored level.
    if (store().has(keys::quality.name)) renderer.setQuality(store().get(keys::quality));
    if (!qualityDropdown) return;

    qualityDropdown->options.clear();
    // Options follow the order of the quality names, so an option's index is its level.
    for (const std::string& name : Renderer::qualityNames())
        qualityDropdown->options.push_back(
            phrase(engine().resources(), "settings." + name).in(languageOf(store())));
    qualityDropdown->setValue(renderer.quality());
    // Stores the level in force even if the player never chooses one.
    choose(renderer.quality());
    // Bound last, so that filling the dropdown cannot reach choose through this event.
    qualityDropdown->onChanged.bind(*this, &QualityTextures::choose);
}

void QualityTextures::choose(int level) {
    engine().renderer().setQuality(level);
    store().set(keys::quality, level);
}

void SetHighOrLowQSettings::onStart() {
    levelBefore_ = engine().renderer().quality();
    lowQualityButton->onClick.bind(*this, &SetHighOrLowQSettings::setLow);
    highQualityButton->onClick.bind(*this, &SetHighOrLowQSettings::setHigh);
}

void SetHighOrLowQSettings::onDestroy() {
    if (engine().renderer().quality() != levelBefore_) engine().renderer().setQuality(levelBefore_);
}

void SetHighOrLowQSettings::setLow() {
    engine().renderer().setQuality(0);
    log().info("Low quality graphics set.");
}

void SetHighOrLowQSettings::setHigh() {
    // Levels count from 0, so with six names the highest would be 5.
    engine().renderer().setQuality(Renderer::qualityNames().count() - 1);
    log().info("High quality graphics set.");
}

}  // namespace cs
