/*
 * Keeps the car on the podium in step with the enabled exhibits. They add or remove themselves and
 * mark the podium stale, and its next update rebuilds at most once, however many changes came
 * before.
 */
#include "scenes/garage/podium.h"

#include "platform/scene/scene.h"
#include "scenes/cars/car_looks.h"

namespace cs {

void Exhibit::onEnable() {
    podium_ = scene().find<Podium>();
    podium_->exhibits_.emplace_back(this);
    podium_->stale_ = true;
}

void Exhibit::onDisable() {
    if (!podium_) return;
    std::erase(podium_->exhibits_, Ref(this));
    podium_->stale_ = true;
}

void Podium::onUpdate() {
    if (!std::exchange(stale_, false)) return;
    const CarVariant* car = nullptr;
    const std::string* wheelType = nullptr;
    // Later exhibits overwrite earlier ones, for the car and the wheels separately. An exhibit of
    // wheels alone therefore keeps the last car that was asked for.
    for (const Ref<Exhibit>& exhibit : exhibits_) {
        if (exhibit->car) car = &*exhibit->car;
        if (exhibit->wheelType) wheelType = &*exhibit->wheelType;
    }
    if (!car || !wheelType) return;

    const std::string name = fmt::format("on-show-{}-{}-{}", car->model, car->level, *wheelType);
    if (shown_) {
        // The name encodes model, level and wheels, so an equal name means the same looks and
        // nothing is rebuilt.
        if (shown_->name == name) return;
        shown_->setActive(false);
        shown_->destroy();
    }
    shown_ = object().addChild(name);
    addCarLooks(*shown_, *loadCar(engine(), car->model, car->level), *wheelType);
}

}  // namespace cs
