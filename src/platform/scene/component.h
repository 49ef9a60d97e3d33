#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <string_view>

#include "platform/core/list.h"
#include "platform/core/log.h"
#include "platform/scene/ref.h"
#include "platform/scene/task.h"

namespace cs {

class Clock;
class Collider;
class Engine;
class Input;
class Object;
class Random;
class Scene;
class Store;
struct Collision;

enum class RoutineId : std::uint64_t { none };

/// A piece of behaviour attached to an `Object`. Subclasses override the `on...` callbacks they need.
///
/// An exception that leaves a callback, timer or routine is logged and fails only that call.
class Component : public Referable {
public:
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    Scene& scene() const;
    Engine& engine() const;
    Store& store() const;
    Clock& clock() const;
    Input& input() const;
    Random& random() const;
    Log& log() const;

    /// The component's own switch.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an active object: between `onEnable` and `onDisable`.
    bool live() const { return live_; }

    /// Removes the component from its object at the end of the frame.
    void destroy();

    /// Runs `call` as one of this component's callbacks.
    template <std::invocable Call>
    void guarded(Call&& call) noexcept {
        try {
            call();
        } catch (const std::exception& error) {
            reportFailure(error);
        }
    }

    // Contacts reach the components on the collider's object and on its rigid body's, live or not.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}

protected:
    /// Seconds that the current physics step, or else the current frame, lasts.
    float deltaTime() const;

    // Named timers count game time, go on while the object is switched off, and may be pending several
    // times under one name. A name has to outlive its timer: pass a literal.
    void after(std::string_view name, float seconds, std::function<void()> call);
    void every(std::string_view name, float firstDelay, float period, std::function<void()> call);
    /// Cancels every pending call of that name.
    void cancel(std::string_view name);
    bool pending(std::string_view name) const;

    /// Runs `routine` up to its first wait at once. It ends when the object is switched off.
    RoutineId run(Routine routine);
    /// Like `run`, but it goes on while the object is switched off: for calls to services.
    RoutineId launch(Routine task);
    void stop(RoutineId routine);
    void stopRoutines();

private:
    friend class Object;
    friend class Scene;

    enum Pass { Step, Update, LateUpdate, passCount };

    /// Once, when the object is first active, whether the component is enabled or not.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, when it is first live, before its first step or update.
    virtual void onStart() {}
    // A component that does not override one of these three is dropped from that pass at the first call.
    virtual void onStep() { wants_[Step] = false; }
    virtual void onUpdate() { wants_[Update] = false; }
    virtual void onLateUpdate() { wants_[LateUpdate] = false; }
    virtual void onDisable() {}
    /// Only if `onCreate` ran. References are still valid.
    virtual void onDestroy() {}
    /// After each scene load, between `onEnable` and `onStart` of the new scene's components.
    virtual void onSceneLoaded() {}
    virtual void onQuit() {}

    void ensureCreated();
    /// Calls `onEnable` or `onDisable` if `live` no longer matches the switches.
    void refreshLive();
    void reportFailure(const std::exception& error) const;

    Object* object_ = nullptr;
    std::uint64_t order_ = 0;  ///< Rises with each component attached in the game.
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool wants_[passCount] = {true, true, true};
};

}  // namespace cs
