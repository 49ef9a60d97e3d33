/*
 * Fillers for four shop pages, whose empty bodies leave both widgets untouched.
 */
#include "scenes/menu/shop_pages.h"

namespace cs {

void fillDealerPage(Widget, Widget) {}
void fillMarketPage(Widget, Widget) {}
void fillCasesPage(Widget, Widget) {}
void fillPromoPage(Widget, Widget) {}

}  // namespace cs
