#include "driving/traffic/passing.h"

#include "common/tags.h"
#include "platform/physics/collider.h"

namespace cs {

void UnloadTrafficCar::onTriggerExit(Collider& other) {
    if (other.object().tag == tags::player && _car) _car->destroy();
}

void TrigForPlayerCar::onTriggerEnter(Collider& other) {
    if (other.object().tag == tags::player) AllOn();
}

void TrigForPlayerCar::onTriggerExit(Collider& other) {
    if (other.object().tag == tags::player) AllOff();
}

void TrigForPlayerCar::switchAll(bool on) {
    for (const Ref<Object>& object : _objects) {
        if (object) object->setActive(on);
    }
}

}  // namespace cs
