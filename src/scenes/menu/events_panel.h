#pragma once

#include "scenes/kit/widget.h"

namespace cs {

/// The two seasonal events, open all year, a tab each.
void fillEventsPanel(Widget content, Widget dialogs);

/// Halloween: the candy shop and the way into the night yard.
void fillHalloweenPage(Widget page, Widget dialogs);
/// New Year: the three winter challenges with their records, and the treat shop.
void fillNewYearPage(Widget page, Widget dialogs);

}  // namespace cs
