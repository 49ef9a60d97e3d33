#include "frontend/helpers/switches.h"

namespace cs {

void setAllActive(const List<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& object : objects) {
        // An object may have been destroyed since the scene listed it; the rest still have to follow.
        if (object) object->setActive(active);
    }
}

void HZMAYBEFIX::onStart() {
    if (_prfb) _prfb->setActive(true);
}

void onenableoffsmth::onEnable() {
    _smth->setActive(false);
    _own->setActive(false);
}

void OnEnableAndDisable::onStart() {
    log().write(LogLevel::Info, _photo && _button ? "Car Photo and button Found!"
                                                  : "No car photo or/and button! Please check inspector");
}

void OnEnableAndDisable::follow(bool enabled) {
    _photo->setActive(enabled);
    _button->setActive(enabled);
}

void ListSwitch::switchAll(bool active) {
    if (_invoker.empty()) log().warning("The list of objects to switch on '{}' is empty", object().path());
    setAllActive(_invoker, active);
}

}  // namespace cs
