#include "scenes/menu/repair_panel.h"

namespace cs {

void fillRepairPanel(Widget, Widget) {}

}  // namespace cs
