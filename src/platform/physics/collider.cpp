/*
 * Puts a collider into the engine's physics when it is enabled and takes it out when it is
 * disabled.
 */
#include "platform/physics/collider.h"

#include "platform/engine.h"
#include "platform/physics/physics.h"

namespace cs {

Collider::Collider(Shape shape, Vec3 centre) : shape(std::move(shape)), centre(centre) {}

void Collider::onEnable() {
    engine().physics().add(*this);
}

void Collider::onDisable() {
    engine().physics().remove(*this);
}

}  // namespace cs
