#include "scenes/menu/shop_panel.h"

#include "scenes/ads/offers.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/tabs.h"
#include "scenes/menu/shop_pages.h"

namespace cs {

void fillShopPanel(Widget content, Widget dialogs) {
    addDealerClock(content.object().root());
    const Widget body = kit::column(content).grow();
    const Widget bar = kit::row(body).height(body.touchSize());
    const Widget pages = body.child("pages").grow();

    auto& tabs = bar.add<Tabs>();
    const auto addPage = [&](const std::string& name, const char* title, Icon icon, auto fill) {
        tabs.add(kit::tab(bar, name, title, icon),
                 kit::lazyPage(pages, name + "-page", [=](Widget page) { fill(page, dialogs); }));
    };
    addPage("dealer", "shop.dealer", Icon::Car, fillDealerPage);
    addPage("market", "shop.market", Icon::Reputation, fillMarketPage);
    addPage("cases", "shop.cases", Icon::Gift, fillCasesPage);
    addPage("promo", "shop.promo", Icon::Key, fillPromoPage);
    addPage("free", "shop.free", Icon::Advert, fillFreeRewardsPage);
}

}  // namespace cs
