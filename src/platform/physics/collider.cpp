#include "platform/physics/collider.h"

#include "platform/engine.h"
#include "platform/physics/physics.h"

namespace cs {

void Collider::onEnable() {
    engine().physics().add(*this);
}

void Collider::onDisable() {
    engine().physics().remove(*this);
}

}  // namespace cs
