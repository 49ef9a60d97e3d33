#pragma once

#include <optional>

#include "scenes/kit/labels.h"

// Every button belongs on a `screen`, clicks, and is large enough for a finger.

namespace cs::kit {

/// Makes any widget a button.
Widget clickable(Widget widget, std::string name);

/// The button that the player most likely wants. A screen has one.
Widget primaryButton(Widget parent, std::string name, const Words& words, std::optional<Icon> icon = {});
/// A primary button that has the screen to itself.
Widget heroButton(Widget parent, std::string name, const Words& words, Icon icon);
Widget button(Widget parent, std::string name, const Words& words, std::optional<Icon> icon = {});
/// On `theme::hot` it is a primary button that needs no words.
Widget iconButton(Widget parent, std::string name, Icon which, const ImageStyle& surface = theme::raised);
/// Bare words that can be pressed.
Widget link(Widget parent, std::string name, const Words& words);
/// A column that is one large button, and gives way under the finger.
Widget card(Widget parent, std::string name);
/// Looks like a primary button, and tells what pressing the card round it does.
Widget callToAction(Widget card, const Words& words, Icon icon);

/// Marks `option` as the chosen one while it is switched on. It is called "<option>-chosen", and starts off.
Widget choiceMarker(Widget option);

}  // namespace cs::kit
