#include "scenes/menu/events_panel.h"

namespace cs {

void fillHalloweenPage(Widget, Widget) {}

}  // namespace cs
