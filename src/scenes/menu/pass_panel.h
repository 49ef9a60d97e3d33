#pragma once

#include "scenes/kit/widget.h"

namespace cs {

/// The race pass: the ladder of ten levels with its free and elite rows, the stars towards the next level,
/// and the advertisements that earn stars and the elite pass.
void fillPassPanel(Widget content, Widget opener, Widget dialogs);

}  // namespace cs
