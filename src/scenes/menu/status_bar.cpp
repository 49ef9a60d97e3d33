/*
 * Builds the row of holdings at the top of the menu and ties each one to the store. Each cell has
 * an icon or badge beside a caption with its value below. Cash and fuel go through a Watch that
 * calls a component on change, while reputation uses a Readout that turns the store into text.
 * Fuel also creates the refill panel and the clock, and its text and panel are what the caller
 * gets back.
 */
#include "scenes/menu/status_bar.h"

#include "garage/catalogue/money_label.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/readout.h"
#include "scenes/kit/watch.h"
#include "scenes/menu/dialogs.h"
#include "scenes/menu/fuel_panel.h"
#include "scenes/menu/rank_badge.h"

namespace cs {

namespace {

constexpr float rankBadgeSize = 48;
constexpr float countdownWidth = 46;  ///< Fixed, so that the bar stands still while the digits change.

Widget addCell(Widget bar) {
    return kit::row(bar).gap(theme::tightGap);
}

/// A caption, and under it a line for the value.
Widget addCaptionedLine(Widget cell, const kit::Words& caption) {
    const Widget lines = kit::column(cell).gap(0).aligned(Align::Centre);
    kit::label(lines, caption, theme::smallCaption);
    return kit::row(lines).gap(theme::tightGap);
}

/// Returns the value.
Widget addHolding(Widget bar, const std::string& name, Icon icon, Color tint) {
    // `name` serves twice: "cash" gives the caption "menu.cash" and names the value widget.
    const Widget cell = addCell(bar);
    kit::icon(cell, icon, tint);
    return kit::value(addCaptionedLine(cell, "menu." + name), name);
}

void addCash(Widget bar) {
    const Widget value = addHolding(bar, "cash", Icon::Cash, theme::money);
    // The component and the watch sit on the value widget itself, so the label writes to the text
    // beside it and follows each change of the stored cash.
    auto& label = value.add<checktextmoney>();
    label._text_money = value.text();
    value.add<Watch>([](const Store& store) { return store.get(keys::cash); })
        .onChange.bind(label, &checktextmoney::show);
}

void addReputation(Widget bar) {
    // A fine can leave less than nothing in the store. That shows as nothing.
    addHolding(bar, "reputation", Icon::Reputation, theme::gold).add<Readout>([](const Store& store) {
        return std::to_string(std::max(store.get(keys::reputation), 0));
    });
}

void addRating(Widget bar) {
    const Widget cell = addCell(bar);
    rateMenu& display = addRatingDisplay(cell, rankBadgeSize);
    // The badge display comes first and receives the text only now, so that the badge stands to
    // the left of the caption and value.
    display.RATE = kit::value(addCaptionedLine(cell, "menu.rating"), "rating").text();
}

// Wires one clock to two places: the bar's own texts and the fuel panel's. `opener` must have a
// button, which opens the panel and is also handed to the clock.
StatusBar addFuel(Widget bar, Widget opener) {
    const Widget cell = addCell(bar);
    kit::icon(cell, Icon::Fuel, theme::fuel);
    const Widget line = addCaptionedLine(cell, "menu.fuel");
    const Widget units = kit::value(line, "fuel");
    const Widget countdown = kit::value(line, "fuel-countdown", theme::caption).width(countdownWidth);
    countdown.text().letterSpacing = 0;

    // The panel is added to the scene rather than to the bar, so it is not laid out as one of the
    // bar's cells.
    const FuelPanel panel = addFuelPanel(bar.object().scene());
    // The seller and the clock share the bar's fuel text, so both work on the same number.
    panel.seller->_FuelText = units.text();
    opening(panel.root, opener);

    auto& clock = bar.add<IncrementVariable>();
    clock._FuelText = units.text();
    clock._FuelText1 = panel.units;
    clock._timeText = countdown.text();
    // The clock takes the countdown twice, as a text above and as the whole widget here.
    clock._text = countdown;
    clock._buttonBuyFuel = opener.button();
    clock._buttonBuyFuel1 = panel.refill;
    // A change of the stored fuel from elsewhere also reaches the clock through checkCount.
    bar.add<Watch>(keys::fuel).onChange.bind(clock, &IncrementVariable::checkCount);
    return {units.text(), panel.root};
}

}  // namespace

StatusBar addStatusBar(Widget screen) {
    const Widget top = kit::topBar(screen).aligned(Align::End).gap(theme::tightGap);
    const Widget bar =
        kit::row(top).named("status-bar").on(theme::panel).padded({theme::gap, 0}).gap(theme::wideGap);
    addCash(bar);
    addReputation(bar);
    addRating(bar);
    // The button is a child of `top`, not of `bar`, so it stands after the bar and outside its
    // panel background. It is created before addFuel runs, which needs it as the opener.
    return addFuel(bar, kit::iconButton(top, "add-fuel", Icon::Plus));
}

}  // namespace cs
