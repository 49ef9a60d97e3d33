#include "scenes/shared_objects.h"

#include "frontend/helpers/housekeeping.h"
#include "frontend/menu/play_time.h"
#include "frontend/settings/draw_distance.h"
#include "frontend/settings/effects.h"
#include "frontend/settings/quality.h"
#include "frontend/settings/sound.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "scenes/music.h"

namespace cs {

namespace {

constexpr Grade vividColours{.vignette = 0, .contrast = 1.08f, .saturation = 1.28f, .bloom = 0};
constexpr Grade glow{.vignette = 0, .contrast = 1, .saturation = 1, .bloom = 0.6f};
constexpr Grade darkCorners{.vignette = 0.5f, .contrast = 1, .saturation = 1, .bloom = 0};

PostProcessVolume& addVolume(Object& object, const Grade& grade) {
    auto& volume = object.add<PostProcessVolume>();
    volume.grade = grade;
    return volume;
}

void addPostProcessing(Object& settings) {
    settings.add<PostProcessingActivation>()._PostProcessVolume =
        addVolume(settings.addChild("Colour grade"), vividColours).object();
    auto& lens = settings.add<PPonoffgenius>();
    lens._script_1 = addVolume(settings, glow);
    lens._script_2 = addVolume(settings, darkCorners);
}

/// The player's car has effects unless one key is present, and all else has them only if another is. A new
/// save has neither, and a restored one may have both, so the second follows the first.
void alignEffectsKeys(Store& store) {
    if (store.has(keys::effectsOff)) {
        store.erase(keys::effectsOn);
    } else {
        store.setInt(keys::effectsOn.name, 1);
    }
}

}  // namespace

void buildWithSharedObjects(Scene& scene, const std::function<void(Scene&)>& buildOwn) {
    alignEffectsKeys(scene.engine().store());
    Object& settings = scene.create("Settings");
    settings.add<QualityTextures>();
    settings.add<DrawDistanceController>();
    settings.add<sounds>();
    settings.add<MemoryManager>();
    addPostProcessing(settings);
    addMusicPlayer(scene);

    buildOwn(scene);
    if (!scene.find<PlayTimeCounter>(Scene::Search::IncludeInactive)) settings.add<nicknamevlobbi>();
}

}  // namespace cs
