#pragma once

#include "scenes/kit/widget.h"

namespace cs {

/// The notices that are due, one at a time: dialogs over `screen` first, and then cards on `mainPage` that
/// keep nobody from playing.
void addNotices(Widget screen, Widget mainPage);

}  // namespace cs
