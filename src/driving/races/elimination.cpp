/*
 * Reacts to a car that goes out of bounds, and undoes the result by hiding the panels and
 * teleporting the car and the camera.
 */
#include "driving/races/elimination.h"

#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace cs {

void EliminationTrigger::onTriggerEnter(Collider& other) {
    if (other.object().tag == colliderTag_) after("tp", 0.25f, [this] { tp(); });
}

void RepairCar::onEnable() {
    after("Initialize", 5, [this] { Initialize(); });
}

void RepairCar::Initialize() {
    _car = find(tags::playerCar);
    _cam = find(tags::mainCamera);
}

Ref<Object> RepairCar::find(std::string_view tag) const {
    const Ref<Object> found = scene().findWithTag(tag);
    if (!found) log().warning("No object found with tag '{}'", tag);
    return found;
}

void RepairCar::_Repair() {
    // A repair can come before the lookup that `onEnable` delays by five seconds, so the car and
    // the camera are looked up afresh.
    Initialize();
    for (const Ref<Object>& panel : {_elimination, _finish, _lose}) {
        if (panel) panel->setActive(false);
    }
    // The car and the camera are handled separately: if one can't be placed, that is logged and
    // the other still moves.
    if (_car && _garage) {
        _car->teleport(_garage->pose());
    } else {
        log().warning("Car transform or garage transform is not assigned");
    }
    if (_cam && _cameraRacurs) {
        _cam->teleport(_cameraRacurs->pose());
    } else {
        log().warning("Cam transform or cameraRacurs transform is not assigned");
    }
}

}  // namespace cs
