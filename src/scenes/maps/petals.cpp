/*
 * Adds petals or snow to a map, as a particle system on a child object that is moved to a point
 * ahead of the camera at each update. The two effects differ in their settings and share
 * `addFalling`, which also hands the system to `AffectOnYourDevice`.
 */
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
        // In the camera's own axes, 4 up and 17 ahead, so the point swings round as the camera
        // turns. The position alone is taken over, not the rotation, and with no current camera
        // the object stays where it is.
        constexpr Vec3 offset{0, 4, 17};
        if (const Ref<Camera> camera = engine().renderer().currentCamera()) {
            object().setPosition(camera->object().pose().toWorld(offset));
        }
    }
};

void addFalling(Object& map, std::string name, const ParticleSettings& settings) {
    Object& falling = map.addChild(std::move(name));
    falling.add<AheadOfCamera>();
    auto& effect = falling.add<AffectOnYourDevice>();
    effect._particleSystem = falling;
    effect._particles = falling.add<ParticleSystem>(settings);
}

}  // namespace

// About 170 × 3.5 = 595 petals are in the air at a time, once the first have lived out their span.
void addPetals(Object& map, Color color) {
    addFalling(map, "petals",
               {.shape = SpriteShape::Petal,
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

// Denser than the petals, at about 260 × 4 = 1040 flakes, but each is less than half as large.
void addSnowfall(Object& map, Color color) {
    addFalling(map, "snow",
               {.shape = SpriteShape::Dot,
                .rate = 260,
                .lifetime = 4,
                .box = {34, 10, 34},
                .direction = {0.3f, -1, 0.1f},
                .spread = 25,
                .speed = 2.2f,
                .gravity = {0, -0.1f, 0},
                .startSize = 0.09f,
                .endSize = 0.07f,
                .startColor = color,
                .endColor = color.withAlpha(0.6f)});
}

}  // namespace cs
