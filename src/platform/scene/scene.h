#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace cs {

class Scheduler;

/// All the objects of the running game, and the order in which their components are called.
class Scene {
public:
    explicit Scene(Engine& engine);
    ~Scene();

    Engine& engine() const { return engine_; }

    /// A new, empty object. Within a build it sleeps until the build is over; otherwise it is active at once.
    Object& create(std::string name, const Pose& localPose = {}, Object* parent = nullptr);
    /// Builds `recipe`. Its components are created and enabled on return, but have not started.
    Object& instantiate(const Template& recipe, const Pose& localPose = {}, Object* parent = nullptr);
    /// Builds the template that made `original` again. The copy is switched on if the original is.
    Object& copy(const Object& original, const Pose& localPose = {}, Object* parent = nullptr);
    /// A switched-off object that costs nothing: `recipe` is built when it is first switched on.
    Object& reserve(const Template& recipe, const Pose& localPose = {}, Object* parent = nullptr);
    /// Runs `build`; only then are the objects it made created and enabled, all together.
    void build(const std::function<void()>& build);

    const std::vector<Object*>& roots() const { return roots_; }

    enum class Search { ActiveOnly, IncludeInactive };

    /// The objects that `matches` accepts, parents before their children.
    List<Ref<Object>> findObjects(const std::function<bool(const Object&)>& matches,
                                  Search search = Search::ActiveOnly) const;
    List<Ref<Object>> findAllWithTag(std::string_view tag) const;
    Ref<Object> findWithTag(std::string_view tag) const;

    template <class T>
    List<Ref<T>> findAll(Search search = Search::ActiveOnly) const {
        List<Ref<T>> found;
        for (const Ref<Object>& object : findObjects([](const Object&) { return true; }, search)) {
            for (const auto& component : object->components()) {
                if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
            }
        }
        return found;
    }

    template <class T>
    Ref<T> find(Search search = Search::ActiveOnly) const {
        const List<Ref<T>> all = findAll<T>(search);
        return all.empty() ? Ref<T>() : all[0];
    }

private:
    friend class Component;
    friend class Engine;
    friend class Object;

    // The parts of a frame, for the engine.
    void step();
    void update();
    void runTimers();
    void lateUpdate();
    void destroyDoomed();
    /// Destroys all but the kept objects, then builds and starts the next scene.
    void replace(const std::function<void(Scene&)>& buildNext);
    void announceQuit();
    void clear();

    void enrol(Component& component);
    /// Builds `object` from its template.
    void furnish(Object& object);
    /// Brings the trees' active state up to date and tells their components.
    void settle(const std::vector<Object*>& trees);
    void destroyRoots(bool (*goes)(const Object*));
    void startNewcomers();
    void runPass(Component::Pass pass, void (Component::*callback)());
    void broadcast(void (Component::*callback)());
    void free(const std::vector<Object*>& objects, const std::vector<Component*>& components);

    Engine& engine_;
    Generations generations_;
    std::unique_ptr<Scheduler> scheduler_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Object*> roots_;

    std::vector<Object*> underConstruction_;
    bool building_ = false;
    std::uint64_t componentsAttached_ = 0;
    std::vector<Ref<Component>> unstarted_;
    std::vector<Component*> passes_[Component::passCount];  ///< Each in the order of attachment.
    std::vector<Ref<Object>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace cs
