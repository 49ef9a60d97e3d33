#include "scenes/maps/petals.h"

#include "frontend/settings/effects.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"

namespace cs {
namespace {

/// Keeps its object ahead of the camera, far enough for a fast car to meet what is born there.
class AheadOfCamera : public Component {
    void onUpdate() override {
        constexpr Vec3 offset{0, 4, 17};
        if (const Ref<Camera> camera = engine().renderer().currentCamera()) {
            object().setPosition(camera->object().pose().toWorld(offset));
        }
    }
};

}  // namespace

void addPetals(Object& map, Color color) {
    Object& petals = map.addChild("petals");
    petals.add<AheadOfCamera>();
    auto& effect = petals.add<AffectOnYourDevice>();
    effect._particleSystem = petals;
    effect._particles = petals.add<ParticleSystem>(ParticleSettings{.shape = SpriteShape::Petal,
                                                                    .rate = 170,
                                                                    .lifetime = 3.5f,
                                                                    .box = {34, 9, 34},
                                                                    .direction = {1, -0.5f, -0.3f},
                                                                    .spread = 40,
                                                                    .speed = 2,
                                                                    .gravity = {0, -0.2f, 0},
                                                                    .startSize = 0.2f,
                                                                    .endSize = 0.17f,
                                                                    .startColor = color,
                                                                    .endColor = color.withAlpha(0.7f)});
}

}  // namespace cs
