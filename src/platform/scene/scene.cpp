/*
 * Owns the objects and decides when their components are called. New objects go through `create`,
 * and those made within `build` sleep until it ends; `settle` then creates and enables their
 * components together. `startNewcomers` puts live components into the passes that `step`, `update`
 * and `lateUpdate` run. Destruction is queued and carried out by `destroyDoomed`, so raw pointers
 * to components hold while callbacks run. Callbacks go in order of attachment, by `order_`, within
 * each batch.
 */
#include "platform/scene/scene.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/scene/scheduler.h"

namespace cs {

Scene::Scene(Engine& engine) : engine_(engine), scheduler_(std::make_unique<Scheduler>(engine.clock())) {}

// Defaulted here and not in the header, because `unique_ptr` needs the complete `Scheduler` to
// delete it.
Scene::~Scene() = default;

Object& Scene::create(std::string name, const Pose& localPose, Object* parent) {
    Object& object = *objects_.emplace_back(new Object(*this));
    object.generation_ = &generations_.acquire();
    object.name = std::move(name);
    object.local_ = localPose;
    object.parent_ = parent;
    object.siblings().push_back(&object);
    if (parent) object.layer = parent->layer;

    object.underConstruction_ = building_;
    if (building_) underConstruction_.push_back(&object);
    // Set directly, without `settle`: a fresh object has no components to tell.
    object.active_ = !building_ && (!parent || parent->active_);
    return object;
}

Object& Scene::instantiate(const Template& recipe, const Pose& localPose, Object* parent) {
    Object& object = reserve(recipe, localPose, parent);
    object.setActive(true);
    return object;
}

Object& Scene::copy(const Object& original, const Pose& localPose, Object* parent) {
    if (!original.origin_) throw SceneError(fmt::format("'{}' was not made by a template", original.path()));
    Object& object = reserve(*original.origin_, localPose, parent);
    if (!original.activeSelf()) return object;
    object.setActive(true);
    object.setActive(true);  // The template may have switched it off.
    return object;
}

Object& Scene::reserve(const Template& recipe, const Pose& localPose, Object* parent) {
    if (!recipe) throw SceneError("a template is not set");
    Object& object = create(recipe.name, localPose, parent);
    object.setActive(false);
    // The object keeps its own copy of the recipe, so the caller's `Template` may go before the
    // object is first switched on.
    object.origin_ = std::make_shared<const Template>(recipe);
    object.unbuilt_ = true;
    return object;
}

void Scene::furnish(Object& object) {
    try {
        build([&] {
            object.underConstruction_ = true;
            underConstruction_.push_back(&object);
            object.origin_->build(object);
        });
    } catch (...) {
        // `setActive` has already turned the switch on. Should an outer build catch the exception
        // and carry on, turning it off keeps the half-built object asleep until it is removed.
        object.activeSelf_ = false;
        object.destroy();
        throw;
    }
}

void Scene::build(const std::function<void()>& build) {
    // A nested build joins the outer one, so its objects wake only when the outermost build ends.
    if (building_) return build();

    building_ = true;
    try {
        build();
    } catch (...) {
        building_ = false;
        for (Object* halfMade : std::exchange(underConstruction_, {})) halfMade->destroy();
        throw;
    }
    // The flag, the list and the objects' own marks are all reset before `settle`, because its
    // callbacks may start a build of their own.
    building_ = false;

    const std::vector<Object*> made = std::exchange(underConstruction_, {});
    for (Object* object : made) object->underConstruction_ = false;
    settle(made);
}

List<Ref<Object>> Scene::findObjects(const std::function<bool(const Object&)>& matches, Search search) const {
    List<Ref<Object>> found;
    for (Object* root : roots_) {
        root->forEachInTree([&](Object& object) {
            if ((object.active() || search == Search::IncludeInactive) && matches(object))
                found.push_back(object);
        });
    }
    return found;
}

List<Ref<Object>> Scene::findAllWithTag(std::string_view tag) const {
    return findObjects([&](const Object& object) { return object.tag == tag; });
}

Ref<Object> Scene::findWithTag(std::string_view tag) const {
    const List<Ref<Object>> all = findAllWithTag(tag);
    return all.empty() ? Ref<Object>() : all[0];
}

void Scene::enrol(Component& component) {
    // Before this, `generation_` is null, so a `Ref` that a component makes to itself in its
    // constructor stays empty for good.
    component.generation_ = &generations_.acquire();
    component.order_ = ++componentsAttached_;
}

void Scene::settle(const std::vector<Object*>& trees) {
    std::vector<Component*> affected;
    for (Object* tree : trees) tree->refreshActive(affected);
    std::ranges::sort(affected, {}, &Component::order_);

    // Any of these callbacks may switch objects again, so each call looks at the state afresh.
    for (Component* component : affected) component->ensureCreated();
    // A second loop, so that the whole group has been through `ensureCreated` before the first
    // `onEnable`: there, a component can rely on what its neighbours set up in `onCreate`.
    for (Component* component : affected) {
        if (!component->object().active()) scheduler_->stopRoutinesOf(*component);
        component->refreshLive();
    }
}

void Scene::startNewcomers() {
    // `onStart` may bring in more components, so this repeats until the queue is empty.
    while (!unstarted_.empty()) {
        std::vector<Component*> newcomers;
        for (const Ref<Component>& newcomer : std::exchange(unstarted_, {})) {
            if (newcomer) newcomers.push_back(newcomer.get());
        }
        std::ranges::sort(newcomers, {}, &Component::order_);

        for (Component* component : newcomers) {
            // The order of the test matters: a component that is not live is skipped with
            // `started_` still false, so it can start later. One queued twice starts once.
            if (!component->live_ || std::exchange(component->started_, true)) continue;
            for (auto& pass : passes_) {
                // Keeps the pass sorted: with orders 2, 5 and 9 present, a late starter with order
                // 7 goes before 9.
                pass.insert(std::ranges::upper_bound(pass, component->order_, {}, &Component::order_),
                            component);
            }
            component->guarded([&] { component->onStart(); });
        }
    }
}

void Scene::runPass(Component::Pass pass, void (Component::*callback)()) {
    startNewcomers();
    bool anyLeft = false;
    for (Component* component : passes_[pass]) {
        if (component->live_) component->guarded([&] { (component->*callback)(); });
        anyLeft |= !component->wants_[pass];
    }
    // Dropped only after the loop, since erasing within it would upset the iteration. `wants_`
    // turns false when the base version of a callback runs.
    if (anyLeft) std::erase_if(passes_[pass], [&](const Component* c) { return !c->wants_[pass]; });
}

void Scene::step() {
    runPass(Component::Step, &Component::onStep);
}

void Scene::update() {
    runPass(Component::Update, &Component::onUpdate);
}

void Scene::runTimers() {
    scheduler_->runDue();
}

void Scene::lateUpdate() {
    runPass(Component::LateUpdate, &Component::onLateUpdate);
}

void Scene::broadcast(void (Component::*callback)()) {
    // Collected first, because a callback may create objects and so grow `objects_`. Disabled
    // components on active objects are called too.
    std::vector<Component*> listeners;
    for (const auto& object : objects_) {
        for (const auto& component : object->components_) {
            if (object->active()) listeners.push_back(component.get());
        }
    }
    std::ranges::sort(listeners, {}, &Component::order_);
    for (Component* component : listeners) component->guarded([&] { (component->*callback)(); });
}

void Scene::announceQuit() {
    broadcast(&Component::onQuit);
}

void Scene::destroyDoomed() {
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        std::vector<Object*> objects;
        std::vector<Component*> components;
        const auto condemn = [&](Component* component) {
            // The mark lets each target through once, even if it was doomed twice or along with
            // its parent.
            if (component && !std::exchange(component->destroyed_, true)) components.push_back(component);
        };
        for (const Ref<Object>& tree : std::exchange(doomedObjects_, {})) {
            if (!tree) continue;
            tree->forEachInTree([&](Object& object) {
                if (std::exchange(object.destroyed_, true)) return;
                objects.push_back(&object);
                for (const auto& component : object.components_) condemn(component.get());
            });
        }
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) condemn(component.get());

        // Objects marked destroyed count as inactive, so this disables their components. The next
        // loop does the same for components doomed singly, and only then does `onDestroy` run,
        // with all targets still in memory.
        settle(objects);
        for (Component* component : components) component->refreshLive();
        for (Component* component : components) {
            if (component->created_) component->guarded([&] { component->onDestroy(); });
        }
        free(objects, components);
    }
}

void Scene::free(const std::vector<Object*>& objects, const std::vector<Component*>& components) {
    const auto gone = [](const auto& target) { return target->destroyed_; };
    for (auto& pass : passes_) std::erase_if(pass, gone);

    for (Component* component : components) {
        // Components of destroyed objects are released in the next loop. A counter released twice
        // would be listed as free twice and end up shared by two targets.
        if (!component->object_->destroyed_) generations_.release(*component->generation_);
    }
    for (Object* object : objects) {
        generations_.release(*object->generation_);
        for (const auto& component : object->components_) generations_.release(*component->generation_);
        // Only the top of a destroyed tree is unlinked; the lists further down go with their
        // owners.
        if (!object->parent_ || !object->parent_->destroyed_) std::erase(object->siblings(), object);
        // Children that a parting callback gave it go in the next round.
        for (Object* child : object->children_) {
            if (child->destroyed_) continue;
            // The parent is about to be freed, so the link is cut before the child is queued.
            child->parent_ = nullptr;
            child->destroy();
        }
    }

    // Routines go first: their local variables may refer to their component.
    scheduler_->sweep();
    for (Component* component : components) {
        Object& owner = *component->object_;
        if (!owner.destroyed_)
            std::erase_if(owner.components_, [&](auto& c) { return c.get() == component; });
    }
    // Last, because the steps above still read `destroyed_` through these objects, which own their
    // components.
    std::erase_if(objects_, gone);
}

void Scene::replace(const std::function<void(Scene&)>& buildNext) {
    destroyRoots([](const Object* root) { return !root->keptAcrossScenes_; });

    build([&] { buildNext(*this); });
    // Kept objects hear this too. It comes before `startNewcomers`, so new components get it ahead
    // of `onStart`.
    broadcast(&Component::onSceneLoaded);
    startNewcomers();
    destroyDoomed();
}

void Scene::clear() {
    destroyRoots([](const Object*) { return true; });
}

void Scene::destroyRoots(bool (*goes)(const Object*)) {
    // Parting callbacks may make new objects, and those go too.
    do {
        for (Object* root : roots_) {
            // This only queues, so `roots_` does not change during the loop.
            if (goes(root)) root->destroy();
        }
        destroyDoomed();
    } while (std::ranges::any_of(roots_, goes));
}

}  // namespace cs
