#include "frontend/helpers/press_effects.h"

#include "frontend/helpers/pointer_listener.h"

namespace cs {

void ControllButtonsEffect::onStart() {
    _button = object().get<EventTrigger>();
    _image = object().get<Image>();
    if (!_button || !_image) return;

    using MyEventTriggerAddListeners::EventTriggerExtensions;
    const Ref<ControllButtonsEffect> self = this;
    EventTriggerExtensions::AddEventTriggerListener(_button, PointerEventKind::Down,
                                                    [self](const PointerEventData&) { self->_Down(); });
    EventTriggerExtensions::AddEventTriggerListener(_button, PointerEventKind::Up,
                                                    [self](const PointerEventData&) { self->_Up(); });
}

void rectViewLolMap::onStart() {
    rectTransform = object();
    initialScale = object().localScale();
}

void rectViewLolMap::setPressed(bool pressed) {
    buttonPressed = pressed;
    if (!changeScaleOnPressed) return;
    stopRoutines();
    run(ScaleTo(rectTransform, pressed ? initialScale * scaleDownMultiplier : initialScale, scaleSpeed));
}

Routine rectViewLolMap::ScaleTo(Ref<Object> target, Vec3 targetScale, float speed) {
    const Vec3 start = target->localScale();
    for (float progress = 0; progress < 1;) {
        progress += deltaTime() / speed;
        target->setLocalScale(blend(start, targetScale, progress));
        co_await nextFrame();
    }
    target->setLocalScale(targetScale);
}

}  // namespace cs
