#include "driving/traffic/clouds.h"

#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"

namespace cs {

namespace {

constexpr int chains = 5;
constexpr float firstDelay = 1;  // Seconds.
// Metres.
constexpr int reach = 200;
constexpr float overhead = 60;

}  // namespace

void CloudGenerator::onStart() {
    after("FirstSpawn", firstDelay, [this] { FirstSpawn(); });
}

void CloudGenerator::FirstSpawn() {
    for (int chain = 0; chain < chains; ++chain) Spawn();
}

void CloudGenerator::Spawn() {
    after("Spawn", Time, [this] { Spawn(); });
    _Camera = engine().renderer().currentCamera();
    // Nothing is drawn, so no cloud is seen.
    if (!_Camera) return;
    Point = _Camera->object().position();
    const int index = random().integer(0, std::max(Cloud.count() - 1, 1));
    xRandom = random().integer(-reach, reach);
    zRandom = random().integer(-reach, reach);
    const Vec3 place = Point + Vec3{static_cast<float>(xRandom), overhead, static_cast<float>(zRandom)};
    scene().instantiate(Cloud[index], {place, euler(-90, 0, 0)});
    log().info("Spawned cloud at point {}, {}, {}", place.x, place.y, place.z);
}

void CloudMovement::onStart() {
    after("DestroyObject", static_cast<float>(LifeTime), [this] { DestroyObject(); });
}

void CloudMovement::onStep() {
    const Vec3 axis = Vector == SelectedRotation::x ? axis::right : axis::forward;
    const float step = std::min(Speed * deltaTime(), std::abs(Distance));
    object().setPosition(object().position() + axis * std::copysign(step, Distance));
}

}  // namespace cs
