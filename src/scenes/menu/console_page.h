/*
 * Declares the one call that fills a page with the console.
 */
#pragma once

#include "scenes/kit/widget.h"

namespace cs {

void fillConsolePage(Widget page);

}  // namespace cs
