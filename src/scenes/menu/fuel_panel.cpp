/*
 * Builds the dialog that shows the tank, sells a refill and makes room for the fuel offer. The
 * title, the gauge and the countdown read the store through conditions and readouts, while the
 * cash is redrawn by a watch on its key. The gauge's number is shared: the offer, the seller and
 * the returned FuelPanel all get the same text. BuyFuel sits on the dialog's root and switches it
 * off once the tank is filled.
 */
#include "scenes/menu/fuel_panel.h"

#include "common/fuel_tank.h"
#include "garage/catalogue/money_label.h"
#include "platform/core/clock.h"
#include "scenes/ads/offers.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/messages.h"
#include "scenes/kit/readout.h"
#include "scenes/kit/watch.h"
#include "scenes/menu/dialogs.h"

namespace cs {

namespace {

constexpr int aboveOtherDialogs = 500;
constexpr float cellHeight = 36;
constexpr float cellRadius = 6;

/// Swallows presses for a moment after it is shown. The refill comes up under the finger that asked for a
/// race, and the second half of a double click must not buy it.
class PressGuard : public Graphic {
    static constexpr double guardTime = 0.4;  // Real seconds, since the game may be paused.

    void onEnable() override {
        // Blocks from the moment it is enabled, without waiting for the first update. Shown at
        // 10.0 s, it lets presses through again from 10.4 s.
        blocksPointer = true;
        endsAt_ = clock().unscaledNow() + guardTime;
    }
    void onUpdate() override { blocksPointer = clock().unscaledNow() < endsAt_; }

    double endsAt_ = 0;
};

void addTitle(Widget content) {
    const Widget header = kit::row(content);
    kit::badge(header, Icon::Fuel);
    // Both titles hang on this one condition, once as it is and once negated, so either "empty" or
    // the usual title shows.
    const auto empty = [](const Store& store) { return FuelTank::unitsIn(store) == 0; };
    kit::shownWhile(kit::label(header, "fuel.empty", theme::title).named("tank-empty"), empty);
    kit::shownWhile(kit::label(header, "fuel.title", theme::title), std::not_fn(empty));
}

/// A cell for each unit, and their number. Returns the number.
Text& addGauge(Widget parent) {
    const Widget gauge = kit::row(parent).gap(theme::tightGap);
    for (int unit = 0; unit < FuelTank::capacity; ++unit) {
        const Widget cell = gauge.child("cell").grow().height(cellHeight);
        cell.on({.color = theme::hairline, .cornerRadius = cellRadius});
        // A cell is lit when the tank holds more units than its index: 3 units light cells 0, 1
        // and 2.
        kit::shownWhile(cell.child("unit").on({.color = theme::fuel, .cornerRadius = cellRadius}),
                        [unit](const Store& store) { return FuelTank::unitsIn(store) > unit; });
    }
    const Widget number = kit::value(gauge, "fuel-units", theme::title).width(theme::badgeSize).centred();
    number.add<Readout>([](const Store& store) { return std::to_string(FuelTank::unitsIn(store)); });
    return number.text();
}

void addFacts(Widget table) {
    kit::fact(table, "next-unit", Icon::Clock, "fuel.next_unit").add<Readout>([](const Store& store) {
        constexpr int interval = FuelClock::defaultInterval;
        // The stored seconds are those already waited. Clamping keeps the result between 0 and the
        // interval: a stored -5 shows the whole interval, and a value past the interval shows 0.
        return countdownText(interval - std::clamp(store.get(keys::fuelSeconds), 0, interval));
    });
    const Widget cash = kit::fact(table, "fuel-cash", Icon::Cash, "fuel.your_cash", theme::money);
    auto& label = cash.add<checktextmoney>();
    label._text_money = cash.text();
    // Calls the label again whenever the stored cash changes, so a purchase shows while the dialog
    // is open.
    cash.add<Watch>(keys::cash).onChange.bind(label, &checktextmoney::Invoker, 0);
}

}  // namespace

FuelPanel addFuelPanel(Scene& scene) {
    const auto [root, content] =
        kit::modal(kit::screen(scene, "fuel-screen", aboveOtherDialogs), "fuel-panel");
    addTitle(content);
    kit::label(content, "fuel.about");
    const Widget table = kit::column(content).on(theme::inset).padded({theme::wideGap, theme::gap});
    Text& units = addGauge(table);
    addFacts(kit::column(table).gap(theme::tightGap));
    addFuelOffer(content, units);

    auto& seller = root.add<BuyFuel>();
    // The seller has two text fields, and both get the gauge's number.
    seller._FuelText = seller._FuelText1 = units;
    seller._Accepted = kit::acceptedMessage("fuel.filled");
    seller._Declined = kit::declinedMessage();
    // The seller is a component of the root, so its object is the whole dialog. Capturing it by
    // reference holds because the listener belongs to the seller's own event.
    seller.onFilled.add(seller, [&seller] { seller.object().setActive(false); });

    const Widget buttons = kit::row(content);
    closing(root, kit::button(buttons, "fuel-close", "fuel.close"));
    const Widget refill =
        kit::primaryButton(buttons, "refill", kit::Words("fuel.refill").with(BuyFuel::price), Icon::Fuel)
            .grow()
            .onClick(seller, &BuyFuel::_BuyFuel);
    // A child of the root, so it is enabled together with the dialog and its time starts anew at
    // each opening.
    root.child("press-guard").add<PressGuard>();
    return {root, units, refill.button(), seller};
}

Template noFuelMessage() {
    return kit::declinedMessage("fuel.needed");
}

}  // namespace cs
