/*
 * Gives a component its way to the engine's services, timers and routines, and decides when its
 * lifecycle hooks run. Everything is reached through the object that owns it, by way of its scene
 * and engine, so `object_` has to be set before any of these calls. Creation comes first:
 * `refreshLive` does not enable a component until `ensureCreated` has run for it on an active
 * object.
 */
#include "platform/scene/component.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"

namespace cs {

namespace {

std::string typeNameOf(const Component& component) {
    // `typeid` on a reference gives the component's actual class, not `Component`. The demangled
    // name is allocated with `malloc`, hence `std::free`; if demangling fails, the raw name is
    // used.
    const char* mangled = typeid(component).name();
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : mangled;
}

}  // namespace

Scene& Component::scene() const {
    return object_->scene();
}

Engine& Component::engine() const {
    return scene().engine();
}

Store& Component::store() const {
    return engine().store();
}

Clock& Component::clock() const {
    return engine().clock();
}

Input& Component::input() const {
    return engine().input();
}

Random& Component::random() const {
    return engine().random();
}

Log& Component::log() const {
    return engine().log();
}

float Component::deltaTime() const {
    return clock().delta();
}

// Only records the wish. Whether `onEnable` or `onDisable` runs depends on the other conditions in
// `refreshLive`.
void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refreshLive();
}

// Only queues the component with its scene, so it still exists when this returns.
void Component::destroy() {
    scene().doomedComponents_.emplace_back(this);
}

void Component::after(std::string_view name, float seconds, std::function<void()> call) {
    scene().scheduler_->arm(*this, name, seconds, 0, std::move(call));
}

void Component::every(std::string_view name, float firstDelay, float period, std::function<void()> call) {
    // Written as a negation so that NaN is refused as well as zero and below.
    if (!(period > 0)) throw SceneError(fmt::format("the timer {} needs a period above zero", name));
    scene().scheduler_->arm(*this, name, firstDelay, period, std::move(call));
}

void Component::cancel(std::string_view name) {
    scene().scheduler_->cancel(*this, name);
}

bool Component::pending(std::string_view name) const {
    return scene().scheduler_->pending(*this, name);
}

RoutineId Component::run(Routine routine) {
    // On an inactive object the routine is dropped and never starts. `launch` has no such check,
    // and its task is tied to the component's destruction instead of the object's activity.
    if (!object_->active()) return RoutineId::none;
    return scene().scheduler_->run(*this, std::move(routine), Scheduler::Lifetime::WhileActive);
}

RoutineId Component::launch(Routine task) {
    return scene().scheduler_->run(*this, std::move(task), Scheduler::Lifetime::UntilDestroyed);
}

void Component::stop(RoutineId routine) {
    scene().scheduler_->stop(routine);
}

void Component::stopRoutines() {
    scene().scheduler_->stopRoutinesOf(*this);
}

void Component::ensureCreated() {
    if (created_ || destroyed_ || !object_->active()) return;
    // Set before the hook, so that a nested call does not run `onCreate` twice.
    created_ = true;
    guarded([this] { onCreate(); });
}

void Component::refreshLive() {
    // All four conditions have to hold. The hooks run only when the result changes, so enabling a
    // component twice calls `onEnable` once.
    const bool live = enabled_ && created_ && !destroyed_ && object_->active();
    if (live == live_) return;
    // Updated before the hook: if `onEnable` disables the component, the nested call sees it as
    // live and runs `onDisable`.
    live_ = live;
    // A component that has not started yet is queued as it goes live, before its `onEnable`.
    if (live && !started_) scene().unstarted_.emplace_back(this);
    guarded([&] { live ? onEnable() : onDisable(); });
}

void Component::reportFailure(const std::exception& error) const {
    log().error("{} on '{}': {}", typeNameOf(*this), object_->path(), error.what());
}

}  // namespace cs
