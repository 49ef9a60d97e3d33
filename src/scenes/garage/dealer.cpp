/*
 * Adds the dealer's button to the header and the sheet of offers that it opens. One trade
 * component drives the countdown, the redraw button and the cards, and is given the mark for new
 * offers.
 */
#include "scenes/garage/dealer.h"

#include "scenes/kit/kit.h"
#include "scenes/menu/dealer_offers.h"
#include "scenes/menu/dialogs.h"

namespace cs {

namespace {

constexpr float sheetWidth = 1180;
constexpr float cardsHeight = 440;
constexpr float markSize = 14;

/// A dot on the opener while new offers wait to be seen.
Widget addMark(Widget opener) {
    return opener.child("dealer-new", Placement::sized(Vec2(markSize)))
        .at(anchor::topRight, theme::tightGap)
        .on({.color = theme::accent, .cornerRadius = markSize, .shadow = theme::accent.withAlpha(0.5f)});
}

}  // namespace

void addDealer(Widget header, Widget screen) {
    const Widget opener = kit::button(header, "dealer", "shop.dealer", Icon::Car);
    // The component sits on the opener and not inside the sheet, so it does not depend on the
    // sheet being open to signal new offers.
    auto& dealer = opener.add<randomShopTrade>();
    dealer._Alert = addMark(opener);

    const kit::Overlay sheet = kit::modal(screen, "dealer-offers");
    sheet.content.width(sheetWidth).gap(theme::gap);
    const Widget bar = kit::row(sheet.content).aligned(Align::Start, Align::Centre);
    kit::label(bar, "shop.dealer", theme::title);
    addDealerCountdown(bar, dealer);
    kit::spacer(bar);
    addDealerRedraw(bar, dealer);
    closing(sheet.root, kit::iconButton(bar, "dealer-close", Icon::Close));
    // The cards get a column of fixed height below the bar, so the bar keeps its place whatever
    // they show.
    addDealerCards(kit::column(sheet.content).height(cardsHeight), dealer);

    // To open it is to see what is new.
    opening(sheet.root, opener).onClick(dealer, &DealerScreen::_Alerted);
}

}  // namespace cs
