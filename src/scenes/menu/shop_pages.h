#pragma once

#include "scenes/kit/widget.h"

namespace cs {

// The pages of the menu's shop. Each fills a page of its own, and puts its messages on `dialogs`.

/// The dealer's five offers, one a class, and the clock to the next.
void fillDealerPage(Widget page, Widget dialogs);
/// The dealer's clock, which brings new offers in while the menu runs, whether the page is open or not.
void addDealerClock(Widget menu);
/// What reputation buys.
void fillMarketPage(Widget page, Widget dialogs);
/// The cases that the player holds, and what opening one wins.
void fillCasesPage(Widget page, Widget dialogs);
/// Where a promo code is typed.
void fillPromoPage(Widget page, Widget dialogs);

}  // namespace cs
