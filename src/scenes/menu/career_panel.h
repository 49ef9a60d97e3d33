#pragma once

#include "scenes/kit/widget.h"

namespace cs {

/// The statistics and the five achievements. `opener` gets a hint for as long as a prize can be claimed.
void fillCareerPanel(Widget content, Widget opener);

}  // namespace cs
