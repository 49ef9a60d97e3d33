/*
 * Declares the function that fills the menu's settings panel inside `content`.
 */
#pragma once

#include "scenes/kit/widget.h"

namespace cs {

void fillSettingsPanel(Widget content);

}  // namespace cs
