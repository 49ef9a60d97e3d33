#pragma once

#include "frontend/helpers/held_widget.h"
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

/// Shrinks a card smoothly while it is held.
class rectViewLolMap : public HeldWidget {
public:
    rectViewLolMap() : HeldWidget(heldScale) {}

private:
    static constexpr float heldScale = 0.9f;
    static constexpr float scaleSpeed = 0.1f;  ///< Seconds.

    void resize(Vec3 scale) override;
    Routine ScaleTo(Ref<Object> target, Vec3 targetScale, float speed);
};

}  // namespace cs
