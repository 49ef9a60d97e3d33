#pragma once

#include "garage/progression/dealer.h"
#include "scenes/kit/widget.h"

// What the dealer's screens share, in the menu and in the garage.

namespace cs {

/// A card for each class with the dealer's offer in it, each car with its buy button. The screen's sets are
/// filled in: with three, the pictures, the names and prices, and the buttons are switched apart; with one,
/// each offer as a whole.
void addDealerCards(Widget parent, DealerScreen& dealer);

/// The time to the next offers, shown by the dealer's clock.
Widget addDealerCountdown(Widget parent, DealerScreen& dealer);
/// New offers at once, for their price, with the message that money is short.
Widget addDealerRedraw(Widget parent, DealerScreen& dealer);

}  // namespace cs
