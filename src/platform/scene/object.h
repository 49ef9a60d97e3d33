#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace cs {

/// A recipe for an object tree: `build` furnishes a fresh object called `name`.
struct Template {
    std::string name;
    std::function<void(Object&)> build;

    explicit operator bool() const { return build != nullptr; }
};

/// A node of the scene: a place in the world, with components and children.
class Object final : public Referable {
public:
    std::string name;
    std::string tag;
    Layer layer = defaultLayer;  ///< New children start on their parent's.

    Scene& scene() const { return scene_; }
    /// The names from the root down to this object, for messages.
    std::string path() const;

    // The tree.

    Object* parent() const { return parent_; }
    Object& root();
    /// Destroyed children stay listed until the end of the frame.
    const std::vector<Object*>& children() const { return children_; }
    Object& addChild(std::string name, const Pose& localPose = {});
    /// Moves the object under `parent`, or to the top of the scene. It keeps its place in the world.
    void setParent(Object* parent);
    bool isWithin(const Object& ancestor) const;
    /// The first object of that name below this one, active or not.
    Object* findChild(std::string_view name);

    /// Calls `visit` for this object and then for everything below it.
    template <class Visit>
    void forEachInTree(Visit&& visit) {
        visit(*this);
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->forEachInTree(visit);
    }

    // Life.

    /// The object's own switch.
    bool activeSelf() const { return activeSelf_; }
    /// Switched on, like all its ancestors. False while it is still being built.
    bool active() const { return active_; }
    void setActive(bool active);
    /// Removes the object and its children at the end of the frame.
    void destroy();
    /// Lets a top-level object outlive its scene.
    void keepAcrossScenes() { keptAcrossScenes_ = true; }

    // Components.

    /// Attaches a new `T`. On an object that is already active, it is created and enabled at once.
    template <std::derived_from<Component> T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first `T` on this object, or an empty reference.
    template <class T>
    Ref<T> get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    /// The first `T` on this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> getInParents() const {
        const Ref<T> own = get<T>();
        return own || !parent_ ? own : parent_->getInParents<T>();
    }

    /// The first `T` on this object or below it, active or not.
    template <class T>
    Ref<T> getInChildren() const {
        Ref<T> found = get<T>();
        for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->getInChildren<T>();
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Calls `call` with each component, live or not, as a callback of that component.
    template <std::invocable<Component&> Call>
    void notify(Call&& call) {
        for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
            Component& component = *components_[i];
            component.guarded([&] { call(component); });
        }
    }

    // Place, relative to the parent.

    const Pose& localPose() const { return local_; }
    Vec3 localPosition() const { return local_.position; }
    Quat localRotation() const { return local_.rotation; }
    Vec3 localScale() const { return scale_; }
    void setLocalPose(const Pose& pose);
    void setLocalPosition(Vec3 position) { setLocalPose({position, local_.rotation}); }
    void setLocalRotation(Quat rotation) { setLocalPose({local_.position, rotation}); }
    void setLocalScale(Vec3 scale) { scale_ = scale; }

    // Place in the world.

    Pose pose() const;
    Vec3 position() const { return pose().position; }
    Quat rotation() const { return pose().rotation; }
    /// The product of the scales from the root down.
    Vec3 scale() const;
    void setPose(const Pose& pose);
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    /// Like `setPose`, but never drawn as a movement.
    void teleport(const Pose& pose);

    /// Where the object is seen in this frame: whatever moved in the last physics step is drawn part of
    /// the way. Anything that follows an object frame by frame has to follow this, or it judders.
    Pose drawnPose() const;

private:
    friend class Scene;

    explicit Object(Scene& scene) : scene_(scene) {}

    Component& attach(std::unique_ptr<Component> component);
    /// Brings `active` up to date here and below, and collects the components it changed for.
    void refreshActive(std::vector<Component*>& affected);
    std::vector<Object*>& siblings();
    Pose fromParent(const Pose& parentPose, const Pose& local) const;

    Scene& scene_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const Template> origin_;

    Pose local_;
    Vec3 scale_{1};
    Pose localBeforeStep_;
    std::int64_t movedInStep_ = -1;

    bool activeSelf_ = true;
    bool active_ = false;
    bool underConstruction_ = false;
    bool unbuilt_ = false;  ///< Reserved: `origin_` builds it when it is first switched on.
    bool keptAcrossScenes_ = false;
    bool destroyed_ = false;
};

}  // namespace cs
