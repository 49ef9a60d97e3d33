/*
 * Ties buttons to dialogs: each call adds a switch to the button, points it at the dialog, and has
 * the click turn that dialog on or off.
 */
#include "scenes/menu/dialogs.h"

#include "frontend/helpers/switches.h"

namespace cs {

namespace {

onoffgenius& addSwitch(Widget button, Widget dialog) {
    auto& toggle = button.add<onoffgenius>();
    toggle._obj = dialog;
    return toggle;
}

}  // namespace

Widget opening(Widget dialog, Widget button) {
    return button.onClick(addSwitch(button, dialog), &onoffgenius::_On);
}

Widget closing(Widget dialog, Widget button) {
    return button.shortcut(Key::Escape).onClick(addSwitch(button, dialog), &onoffgenius::_Off);
}

}  // namespace cs
