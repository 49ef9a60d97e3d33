#include "driving/traffic/world_objects.h"

#include "platform/core/random.h"

namespace cs {

namespace {

constexpr float pushDelay = 0.5f;  // Seconds.

}  // namespace

void RandomlyActivatingObject::onStart() {
    if (_Object.empty()) return;
    const int kept = random().integer(0, _Object.count());
    log().info("Selected {}", kept);
    for (int index = 0; index < _Object.count(); ++index) {
        if (index == kept) {
            _Object[index]->setActive(true);
            log().info("Activated {}; need - {}", index, kept);
        } else {
            _Object[index]->destroy();
            log().info("Destroyed {}", index);
        }
    }
}

void MusorTestyoviy::onStart() {
    rb = object().get<RigidBody>();
    after("OH", pushDelay, [this] { OH(); });
}

void MusorTestyoviy::OH() {
    const Vec3 point = forcePointTransform->position();
    rb->addImpulseAt(directionOf(rb->worldCentreOfMass() - point) * forcik, point);
}

}  // namespace cs
