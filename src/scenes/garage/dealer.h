#pragma once

#include "scenes/kit/widget.h"

namespace cs {

/// A button on `header` that opens the dealer's offers over `screen`. It marks that new ones have come in.
void addDealer(Widget header, Widget screen);

}  // namespace cs
