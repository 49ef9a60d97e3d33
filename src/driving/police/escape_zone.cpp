#include "driving/police/escape_zone.h"

#include "common/tags.h"
#include "frontend/helpers/switches.h"
#include "platform/physics/collider.h"

namespace cs {

void EscapingZoneCollision::On() {
    after("AllOn", waitingTime, [this] { AllOn(); });
    setAllActive(_before, true);
}

void EscapingZoneCollision::Off() {
    cancel("AllOn");
    setAllActive(_before, false);
}

void EscapingZoneCollision::AllOn() {
    setAllActive(_objects, true);
}

void EscapingZoneCollision::onTriggerEnter(Collider& other) {
    // A police car may have closed the zone earlier in this very step.
    if (other.object().tag == tags::player && object().active()) On();
}

void EscapingZoneCollision::onTriggerExit(Collider& other) {
    if (other.object().tag == tags::player) Off();
}

void EscapingZone::onTriggerEnter(Collider& other) {
    if (other.object().tag != tags::policeCar) return;
    intruder_ = other;
    setOpen(false);
    _script->Off();
}

void EscapingZone::onTriggerExit(Collider& other) {
    if (other.object().tag == tags::policeCar) setOpen(true);
}

// A car that is removed inside never leaves, and would keep the zone closed for good.
void EscapingZone::onUpdate() {
    if (!open_ && !intruder_) setOpen(true);
}

void EscapingZone::setOpen(bool open) {
    open_ = open;
    _EscapeSign->setActive(open);
    _Trigger->setActive(open);
}

}  // namespace cs
