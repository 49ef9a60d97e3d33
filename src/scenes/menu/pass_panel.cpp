#include "scenes/menu/pass_panel.h"

namespace cs {

void fillPassPanel(Widget, Widget, Widget) {}

}  // namespace cs
