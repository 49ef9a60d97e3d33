/*
 * Builds the shop as tabbed pages in one growing column. Each tab pairs a title and icon with a
 * fill function, which is handed its page and the shared `dialogs`.
 */
#include "scenes/menu/shop_panel.h"

#include "scenes/ads/offers.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/tabs.h"
#include "scenes/menu/shop_pages.h"

namespace cs {

void fillShopPanel(Widget content, Widget dialogs) {
    addDealerClock(content.object().root());
    kit::TabbedPages pages(kit::column(content).grow());
    const auto addPage = [&](const std::string& name, const char* title, Icon icon, auto fill) {
        // Captures by copy, so the callback holds its own `fill` and `dialogs` and refers to no
        // local of this function.
        pages.add(name, title, icon, [=](Widget page) { fill(page, dialogs); });
    };
    addPage("dealer", "shop.dealer", Icon::Car, fillDealerPage);
    addPage("market", "shop.market", Icon::Reputation, fillMarketPage);
    addPage("cases", "shop.cases", Icon::Gift, fillCasesPage);
    addPage("promo", "shop.promo", Icon::Key, fillPromoPage);
    addPage("free", "shop.free", Icon::Advert, fillFreeRewardsPage);
}

}  // namespace cs
