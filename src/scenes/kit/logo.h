#pragma once

#include "scenes/kit/widget.h"

namespace cs::kit {

/// The game's name over a pair of tyre marks, which are laid down when it first appears.
/// `size` is that of its letters.
Widget logo(Widget parent, float size);

}  // namespace cs::kit
