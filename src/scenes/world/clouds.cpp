/*
 * Sets up the island's clouds as one generator with a template for each kind of cloud, which share
 * the speed, wind and lifetime read from the world's data. A cloud made from a template gets a
 * CloudMovement to carry it and a Billow to scale it. Both count on the same lifetime, so that the
 * cloud has shrunk away by the time it is due to go.
 */
#include "scenes/world/clouds.h"

#include <fmt/format.h>

#include "content/props/roaming.h"
#include "driving/traffic/clouds.h"
#include "platform/engine.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace cs {

namespace {

/// Swells a cloud out of nothing as it forms, and shrinks it away before it goes.
class Billow : public Component {
public:
    Billow(float size, float lifetime) : size_(size), lifetime_(lifetime) {}

private:
    void onUpdate() override {
        constexpr float formingTime = 4;  // Seconds.
        age_ += deltaTime();
        // The second ramp has its edges reversed, so it falls from 1 to 0 over the last 4 s. With
        // a lifetime of 20 s the cloud is at half size at 2 s, full from 4 to 16 s, and at half
        // again at 18 s. Under 8 s the ramps overlap and it never fills out: at 5 s it peaks near
        // 0.47.
        const float growth =
            smoothstep(0, formingTime, age_) * smoothstep(lifetime_, lifetime_ - formingTime, age_);
        // The floor keeps the scale above zero, where the transform could no longer be inverted.
        object().setLocalScale(Vec3(size_ * std::max(growth, 0.01f)));
    }

    float size_;
    float lifetime_;  ///< Seconds.
    float age_ = 0;
};

struct Weather {
    int lifetime;  ///< Seconds.
    float speed;   ///< m/s.
    float wind;    ///< Metres ahead along x.
};

Template cloudTemplate(CloudKind kind, Asset<Mesh> mesh, const Weather& weather) {
    return {"cloud", [kind, mesh = std::move(mesh), weather](Object& cloud) {
                auto& drawn = cloud.add<MeshRenderer>(mesh);
                drawn.castsShadow = false;
                auto& movement = cloud.add<CloudMovement>();
                movement.LifeTime = weather.lifetime;
                movement.Speed = weather.speed;
                movement.Distance = weather.wind;
                movement.Vector = CloudMovement::SelectedRotation::x;
                const float size = cloud.scene().engine().random().range(0.8f, 1.3f);
                cloud.add<Billow>(kind == CloudKind::Bank ? size : size * 0.9f,
                                  static_cast<float>(weather.lifetime));
            }};
}

}  // namespace

void addClouds(Scene& scene, const WorldData& world) {
    const Data data = world.file["clouds"];
    const Weather weather{data["lifetime"].integer(5, 60), data["speed"].number(1, 25),
                          data["wind"].number(-50, 50)};
    auto& generator = scene.create("clouds").add<CloudGenerator>();
    generator.Time = data["period"].number(5, 25);
    int seed = 0;
    // The storm cloud comes last, where the generator never reaches: the island is always fair.
    for (const CloudKind kind : {CloudKind::Heap, CloudKind::Bank, CloudKind::Storm}) {
        // The seed is both the key of the mesh and the source of its shape, so a kind looks the
        // same on every run: 0 is the heap, 1 the bank, 2 the storm.
        const Asset<Mesh> mesh = scene.engine().assets().get<Mesh>(
            fmt::format("cloud {}", seed), [&] { return buildCloud(kind, Random(seed)); });
        generator.Cloud.push_back(cloudTemplate(kind, mesh, weather));
        ++seed;
    }
}

}  // namespace cs
