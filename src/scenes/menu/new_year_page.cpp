#include "scenes/menu/events_panel.h"

namespace cs {

void fillNewYearPage(Widget, Widget) {}

}  // namespace cs
