#pragma once

#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"

namespace cs {

/// Swaps its object's picture while that is pressed.
class ControllButtonsEffect : public Component {
public:
    Sprite _normal;
    Sprite _pressed;

    void _Down() { _image->sprite = _pressed; }
    void _Up() { _image->sprite = _normal; }

private:
    void onStart() override;

    Ref<EventTrigger> _button;
    Ref<Image> _image;
};

/// Shrinks a card smoothly while it is held. The card's pointer events call `ButtonDown` and `ButtonUp`.
class rectViewLolMap : public Component {
public:
    bool changeScaleOnPressed = false;
    bool buttonPressed = false;

    void ButtonDown() { setPressed(true); }
    void ButtonUp() { setPressed(false); }

private:
    static constexpr float scaleDownMultiplier = 0.9f;
    static constexpr float scaleSpeed = 0.1f;  ///< Seconds.

    void onStart() override;

    void setPressed(bool pressed);
    Routine ScaleTo(Ref<Object> target, Vec3 targetScale, float speed);

    Ref<Object> rectTransform;
    Vec3 initialScale{1};
};

}  // namespace cs
