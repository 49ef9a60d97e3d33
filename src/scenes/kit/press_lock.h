#pragma once

#include "scenes/kit/widget.h"

namespace cs::kit {

/// Locks a button that pays or grants as soon as it is pressed, before whatever it does, so that a second
/// press gives nothing. Whatever unlocks it decides when it may pay again. Returns `button`.
Widget lockedByItsPress(Widget button);

/// Locked by its press, and open again `seconds` later: so that one press makes one trade, and the next trade
/// can follow soon after. Returns `button`.
Widget lockedBriefly(Widget button, float seconds);

}  // namespace cs::kit
