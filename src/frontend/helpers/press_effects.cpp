/*
 * Gives visual feedback while a widget is held, either by swapping its picture through pointer
 * listeners or by animating its scale in a routine.
 */
#include "frontend/helpers/press_effects.h"

#include "frontend/helpers/pointer_listener.h"

namespace cs {

void ControllButtonsEffect::onStart() {
    _button = object().get<EventTrigger>();
    _image = object().get<Image>();
    if (!_button || !_image) return;

    using MyEventTriggerAddListeners::EventTriggerExtensions;
    // The listeners hold a Ref, since their entries are never removed.
    const Ref<ControllButtonsEffect> self = this;
    EventTriggerExtensions::AddEventTriggerListener(_button, PointerEventKind::Down,
                                                    [self](const PointerEventData&) { self->_Down(); });
    EventTriggerExtensions::AddEventTriggerListener(_button, PointerEventKind::Up,
                                                    [self](const PointerEventData&) { self->_Up(); });
}

void rectViewLolMap::resize(Vec3 scale) {
    // A release during the shrinking would otherwise leave two routines setting the same scale.
    stopRoutines();
    run(ScaleTo(object(), scale, scaleSpeed));
}

Routine rectViewLolMap::ScaleTo(Ref<Object> target, Vec3 targetScale, float speed) {
    const Vec3 start = target->localScale();
    for (float progress = 0; progress < 1;) {
        progress += deltaTime() / speed;
        target->setLocalScale(blend(start, targetScale, progress));
        co_await nextFrame();
    }
    // The last step can pass 1: frames of 0.03 s give 0.3, 0.6, 0.9 and 1.2. This sets the exact
    // target.
    target->setLocalScale(targetScale);
}

}  // namespace cs
