/*
 * Small components that steer a police car's driver or act on the car itself. Two of them respond
 * to the distance that PlayerWatcher reports once a second, one by starting or stopping the chase
 * and the other by removing the car. The others give the driver its target, alternate the
 * materials of the roof lights, and back the car up when a trigger meets a chosen layer.
 */
#include "driving/police/companions.h"

#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

namespace cs {

namespace {

constexpr int backingTime = 3;  // Seconds.

}  // namespace

bool FindChasingTargetPolice::aimAt(const Ref<Object>& car) {
    if (!_script) return false;
    _script->SetTarget(car);
    return true;
}

void ChasingSystem::playerIsAt(int distance) {
    // Runs on every report, not just on a change. At the default of 125, a distance of 124 chases
    // and 125 stops.
    distance < chasingDistance ? _policeCar->StartChasing() : _policeCar->StopChasing();
}

void AutoDestroyPoliceCar::onStart() {
    // Must come before the base call, which starts the watch whose reports use `_policeCar`.
    _policeCar = object();
    PlayerWatcher::onStart();
}

void AutoDestroyPoliceCar::playerIsAt(int distance) {
    if (distance >= destroyDistance) _policeCar->destroy();
}

void FlashingLightsAtRoof::onStart() {
    // A random first set, so that several cars need not flash in step. Each selection schedules
    // the other, which keeps the lights swapping.
    random().integer(0, 2) == 0 ? Select_var_1() : Select_var_2();
}

void FlashingLightsAtRoof::Select_var_1() {
    after("Select_var_2", _time, [this] { Select_var_2(); });
    show(Material_var_1);
}

void FlashingLightsAtRoof::Select_var_2() {
    after("Select_var_1", _time, [this] { Select_var_1(); });
    show(Material_var_2);
}

void FlashingLightsAtRoof::show(const List<Material>& set) {
    const Ref<MeshRenderer> renderer = object().get<MeshRenderer>();
    if (!renderer || !renderer->mesh)
        return log().warning("Неверный индекс материала или у объекта недостаточно материалов.");
    // The mesh sets the count, so `set` needs an entry for each surface: three surfaces read
    // entries 0 to 2.
    for (std::size_t slot = 0; slot < renderer->mesh->surfaces.size(); ++slot)
        renderer->materials[slot] = set[static_cast<int>(slot)];
}

void PoliceAIReverseCollisionChecker::onTriggerEnter(Collider& other) {
    if (!_LayerMask.has(other.object().layer)) return;
    _script->GoBack(backingTime);
    log().info("Reverse");
}

}  // namespace cs
