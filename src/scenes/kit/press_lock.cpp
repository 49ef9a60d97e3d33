#include "scenes/kit/press_lock.h"

namespace cs::kit {

Widget lockedByItsPress(Widget button) {
    Button& control = button.button();
    control.onClick.add(control, [&control] { control.interactable = false; });
    return button;
}

}  // namespace cs::kit
