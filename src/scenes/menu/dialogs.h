#pragma once

#include "scenes/kit/widget.h"

namespace cs {

// Each returns `button`.

Widget opening(Widget dialog, Widget button);
/// Escape presses it too.
Widget closing(Widget dialog, Widget button);

}  // namespace cs
