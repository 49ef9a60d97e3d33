#pragma once

#include <vector>

#include "scenes/kit/widget.h"

namespace cs {

/// A button for each language, in the order of `Language`. A press stores the choice before anything else.
std::vector<Widget> addLanguageButtons(Widget parent);

}  // namespace cs
