#pragma once

#include "scenes/kit/widget.h"

namespace cs {

/// A card for each tutorial, which leads to it and pays its reward. `opener` gets a pointer for a new player,
/// and a mark while a reward waits.
void fillTutorialsPanel(Widget content, Widget opener);

}  // namespace cs
