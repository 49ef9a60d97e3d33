#pragma once

#include <array>

#include "scenes/kit/widget.h"

namespace cs {

/// `opener` is the button that opens it.
void fillProfilePanel(Widget content, Widget opener);

/// Fills the dialog that asks a new player for a nickname. Returns its two buttons, which both answer it.
std::array<Widget, 2> fillNicknamePrompt(Widget dialog);

}  // namespace cs
