/*
 * Keeps the object tree, its active state and its poses. A changed parent or switch goes to
 * `Scene::settle`, which runs the callbacks, while `destroy` only queues. Poses are stored
 * relative to the parent and worked out by walking up to the root, so a moved parent needs no
 * update below it. Pose setters end in `setLocalPose`, which also remembers where a physics step
 * began, for `drawnPose`.
 */
#include "platform/scene/object.h"

#include "platform/engine.h"
#include "platform/scene/scene.h"

namespace cs {

std::string Object::path() const {
    return parent_ ? parent_->path() + '/' + name : name;
}

Object& Object::root() {
    return parent_ ? parent_->root() : *this;
}

Object& Object::addChild(std::string childName, const Pose& localPose) {
    return scene_.create(std::move(childName), localPose, this);
}

void Object::setParent(Object* parent) {
    if (parent && parent->isWithin(*this)) throw SceneError("an object cannot be placed inside itself");
    // Read the world pose and leave the old sibling list before `parent_` changes, since `pose`
    // and `siblings` both depend on it. `scale_` is kept, so the world scale may change.
    const Pose world = pose();
    std::erase(siblings(), this);
    parent_ = parent;
    siblings().push_back(this);
    teleport(world);
    scene_.settle({this});
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

Object* Object::findChild(std::string_view childName) {
    for (Object* child : children_) {
        if (child->name == childName) return child;
        if (Object* found = child->findChild(childName)) return found;
    }
    return nullptr;
}

void Object::setActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    if (active && std::exchange(unbuilt_, false)) scene_.furnish(*this);
    scene_.settle({this});
}

void Object::destroy() {
    scene_.doomedObjects_.emplace_back(this);
}

Component& Object::attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    attached.object_ = this;
    scene_.enrol(attached);
    attached.ensureCreated();
    attached.refreshLive();
    return attached;
}

void Object::refreshActive(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && !underConstruction_ && !destroyed_ && (!parent_ || parent_->active_);
    // An unchanged object passes nothing new down. Stopping here also keeps components from being
    // collected twice when a list holds both a parent and its child.
    if (active == active_) return;
    active_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (Object* child : children_) child->refreshActive(affected);
}

std::vector<Object*>& Object::siblings() {
    return parent_ ? parent_->children_ : scene_.roots_;
}

void Object::setLocalPose(const Pose& pose) {
    const Clock& clock = scene_.engine().clock();
    if (!clock.inStep() || !active_) {
        movedInStep_ = -1;
    } else if (movedInStep_ != clock.stepCount()) {
        // Only the first move in a step saves the starting pose: going from 0 to 1 and then to 3
        // is drawn as one way from 0 to 3.
        movedInStep_ = clock.stepCount();
        localBeforeStep_ = local_;
    }
    local_ = pose;
}

Pose Object::pose() const {
    return parent_ ? fromParent(parent_->pose(), local_) : local_;
}

Vec3 Object::scale() const {
    return parent_ ? parent_->scale() * scale_ : scale_;
}

void Object::setPose(const Pose& pose) {
    if (!parent_) return setLocalPose(pose);
    const Pose parentPose = parent_->pose();
    // The inverse of `fromParent`: under an unrotated parent at x 10 with scale 2, world x 16
    // becomes local (16 - 10) / 2 = 3.
    setLocalPose({parentPose.toLocal(pose.position) / parent_->scale(),
                  glm::normalize(glm::conjugate(parentPose.rotation) * pose.rotation)});
}

void Object::setPosition(Vec3 position) {
    setLocalPosition(parent_ ? parent_->pose().toLocal(position) / parent_->scale() : position);
}

void Object::setRotation(Quat rotation) {
    setLocalRotation(parent_ ? glm::normalize(glm::conjugate(parent_->rotation()) * rotation) : rotation);
}

void Object::teleport(const Pose& pose) {
    setPose(pose);
    // With start and end equal, `drawnPose` has nothing to blend, even if the object moved earlier
    // in this step.
    localBeforeStep_ = local_;
}

Pose Object::drawnPose() const {
    const Clock& clock = scene_.engine().clock();
    Pose local = local_;
    if (movedInStep_ == clock.stepCount()) {
        const float t = clock.stepFraction();
        local = {blend(localBeforeStep_.position, local_.position, t),
                 nlerp(localBeforeStep_.rotation, local_.rotation, t)};
    }
    return parent_ ? fromParent(parent_->drawnPose(), local) : local;
}

Pose Object::fromParent(const Pose& parentPose, const Pose& local) const {
    return parentPose * Pose{local.position * parent_->scale(), local.rotation};
}

}  // namespace cs
