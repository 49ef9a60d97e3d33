#include "scenes/menu/tasks_panel.h"

namespace cs {

void fillTasksPanel(Widget, Widget, Widget) {}

}  // namespace cs
