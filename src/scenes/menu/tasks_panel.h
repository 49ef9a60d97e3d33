#pragma once

#include "scenes/kit/widget.h"

namespace cs {

/// The three tasks on offer, easy, medium and hard, with the clock to the next draw. `opener` gets a hint
/// for as long as a task can be claimed; claim messages go on `dialogs`.
void fillTasksPanel(Widget content, Widget opener, Widget dialogs);

}  // namespace cs
