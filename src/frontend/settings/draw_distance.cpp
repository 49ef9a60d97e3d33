/*
 * Applies the stored draw distance to the far plane of the scene's cameras. The start collects the
 * cameras, repairs the stored value and applies it, and the variant with a field then lets the
 * player type a new one.
 */
#include "frontend/settings/draw_distance.h"

#include "platform/core/parse.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace cs {

void DrawDistanceController::onStart() {
    // Some cameras wait switched off, such as the one at the finish.
    Cameras = scene().findAll<Camera>(Scene::Search::IncludeInactive);
    if (Cameras.empty()) log().info("No cameras at the scene!");

    const float stored = store().get(keys::drawDistance);
    // A NaN would pass through std::clamp, since it compares false with both bounds, so the
    // default stands in for it.
    if (!std::isnan(stored)) defaultDrawDistance = std::clamp(stored, minDrawDistance, maxDrawDistance);
    // With the usual bounds, a stored 800 becomes 500 and is written back, while 300 is left
    // alone. NaN equals nothing, so it is replaced here too.
    if (defaultDrawDistance != stored) store().set(keys::drawDistance, defaultDrawDistance);
    apply(defaultDrawDistance);
}

void DrawDistanceController::apply(float distance) {
    for (const Ref<Camera>& camera : Cameras) {
        if (camera) camera->farClip = distance;
    }
}

void SetYourDrawDistance::SetDrawDistance(const std::string& text) {
    const std::optional<float> distance = parseNumber(text);
    if (!distance || Cameras.empty()) return;
    apply(*distance);
    store().set(keys::drawDistance, *distance);
}

void SetYourDrawDistance::onStart() {
    // Runs first because it fills Cameras, without which SetDrawDistance does nothing, and
    // corrects the value that showStored displays.
    DrawDistanceController::onStart();
    inputField->rules.integerOnly = true;
    showStored();
    inputField->onEndEdit.bind(*this, &SetYourDrawDistance::SetDrawDistance);
}

void SetYourDrawDistance::showStored() {
    inputField->setText(fmt::format("{}", store().get(keys::drawDistance)));
}

}  // namespace cs
