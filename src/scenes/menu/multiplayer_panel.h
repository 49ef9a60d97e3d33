#pragma once

#include "scenes/kit/widget.h"

namespace cs {

/// The two ways to play with others: the rooms, where players drive together on a map they name, and the
/// lobby, with its sessions.
void fillMultiplayerPanel(Widget content);

}  // namespace cs
