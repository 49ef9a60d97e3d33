/*
 * Guards buttons against repeated presses by switching `interactable` off in a click handler; the
 * brief lock adds a component that switches it on again after a delay.
 */
#include "scenes/kit/press_lock.h"

namespace cs::kit {

namespace {

/// Opens its button again a while after each press.
class Reopens : public Component {
public:
    Reopens(Button& button, float seconds) : button_(button), seconds_(seconds) {
        button.onClick.add(button,
                           [this] { after("unlock", seconds_, [this] { button_->interactable = true; }); });
    }

private:
    Ref<Button> button_;
    float seconds_;
};

}  // namespace

Widget lockedByItsPress(Widget button) {
    Button& control = button.button();
    // Handlers are added to the same event as the button's action, so call this before adding that
    // action if the lock is to be registered first.
    control.onClick.add(control, [&control] { control.interactable = false; });
    return button;
}

Widget lockedBriefly(Widget button, float seconds) {
    lockedByItsPress(button).add<Reopens>(button.button(), seconds);
    return button;
}

}  // namespace cs::kit
