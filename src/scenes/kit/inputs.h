#pragma once

#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "scenes/kit/labels.h"

// The controls that hold a value. Each takes the spare length of its row.

namespace cs::kit {

InputField& textField(Widget parent, std::string name, const Words& placeholder);
/// Has `field` take the keyboard whenever it is shown, unless that would cover half of a touch screen.
void focusWhenShown(InputField& field);

Dropdown& dropdown(Widget parent, std::string name);
Slider& slider(Widget parent, std::string name);
/// A switch at the right of `line`, all of which can be clicked.
Toggle& toggle(Widget line, std::string name, bool on);

}  // namespace cs::kit
