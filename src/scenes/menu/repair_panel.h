#pragma once

#include "scenes/kit/widget.h"

namespace cs {

/// The repair service that the player runs between races: its clients, its spare parts and their pickup
/// spots, its slots and its takings.
void fillRepairPanel(Widget content, Widget dialogs);

}  // namespace cs
