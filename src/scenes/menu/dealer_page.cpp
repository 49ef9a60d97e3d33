/*
 * Sets up the dealer in two places: a clock on the menu, and the page with the offers themselves.
 * addDealerClock gives the menu's clock the number of cars in each class. When the page is filled,
 * it stops the clocks it finds, adds its own dealer, and passes that to the countdown, the notice,
 * the redraw button and the cards.
 */
#include "garage/progression/dealer.h"
#include "platform/engine.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/dealer_offers.h"
#include "scenes/menu/shop_pages.h"

namespace cs {

namespace {

/// Shown after new offers have come in by themselves, until it is dismissed.
Widget addNotice(Widget parent, DealerScreen& dealer) {
    const Widget notice = kit::row(parent).named("dealer-notice").gap(theme::tightGap);
    notice.padded({theme::gap, 0}).aligned(Align::Start, Align::Centre);
    notice.on({.color = theme::accent.withAlpha(0.16f),
               .cornerRadius = theme::controlRadius,
               .outline = theme::accent,
               .outlineWidth = 1});
    kit::icon(notice, Icon::Car, theme::accentLight);
    kit::label(notice, "shop.dealer_new", theme::strong);
    // The press goes to the dealer, which also holds the notice through _Alert.
    kit::iconButton(notice, "dealer-notice-close", Icon::Close).onClick(dealer, &DealerScreen::_Alerted);
    dealer._Alert = notice;
    return notice;
}

}  // namespace

void addDealerClock(Widget menu) {
    auto& clock = menu.add<MenuInRandom>();
    const Asset<Catalogue> cars = catalogue(menu.engine());
    // Indexed by the value of CarClass, so the order must follow the enum: D, C, B, A, S.
    int MenuInRandom::*const counts[] = {&MenuInRandom::objectsD, &MenuInRandom::objectsC,
                                         &MenuInRandom::objectsB, &MenuInRandom::objectsA,
                                         &MenuInRandom::objectsS};
    for (const CarClass carClass : carClasses) {
        // Counted with the same dealerCars that fills the cards, so both agree on how many cars a
        // class has.
        clock.*counts[static_cast<int>(carClass)] = static_cast<int>(dealerCars(*cars, carClass).size());
    }
}

void fillDealerPage(Widget page, Widget) {
    // The page's clock takes over from the menu's, so that new offers come in once and are those on show.
    for (const Ref<MenuInRandom>& clock : page.object().scene().findAll<MenuInRandom>())
        clock->stopCounting();

    // Added after the loop above, which therefore cannot stop this one.
    auto& dealer = page.add<NewShopCarDealier>();
    const Widget column = kit::column(page).filling().gap(theme::gap);
    const Widget bar = kit::row(column).height(column.touchSize()).aligned(Align::Start, Align::Centre);
    addDealerCountdown(bar, dealer);
    kit::spacer(bar);
    addNotice(bar, dealer);
    addDealerRedraw(bar, dealer);
    addDealerCards(column, dealer);
}

}  // namespace cs
