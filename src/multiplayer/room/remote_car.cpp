#include "multiplayer/room/remote_car.h"

#include "common/tags.h"
#include "platform/physics/collider.h"

namespace cs {

namespace {

template <class T>
void disable(const Ref<T>& component) {
    if (component) component->setEnabled(false);
}

}  // namespace

void DisableOtherUIandCC::onStart() {
    Object& car = object();
    carController = car.get<controllthecar>();
    graphicSettings = car.get<graphics>();
    soundSettings = car.get<sounds>();
    unknownHernya = car.get<nicknamevlobbi>();
    if (hasInputAuthority()) return;

    disable(carController);
    disable(soundSettings);
    disable(graphicSettings);
    disable(unknownHernya);
    for (const std::string& name : objectNamesToDestroy) {
        car.forEachInTree([&](Object& part) {
            if (part.name == name) part.destroy();
        });
    }
}

void MultplayerAutoRepair::onTriggerEnter(Collider& other) {
    log().info("Опять ты упал? Сейчас починим.");
    if (other.object().tag != tags::playerCar && other.object().tag != tags::player) return;
    // The car's hull is a child of the car: it is the whole car that goes back, with the speed it had.
    const Ref<RigidBody> body = other.attachedBody();
    Object& car = body ? body->object() : other.object();
    car.teleport({_point->position(), _point->rotation()});
    log().info("Всё, как новенькая. Не благодари.");
}

}  // namespace cs
