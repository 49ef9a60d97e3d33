#include "scenes/menu/fuel_panel.h"

#include "common/fuel_tank.h"
#include "frontend/helpers/switches.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/messages.h"
#include "scenes/kit/readout.h"
#include "scenes/kit/watch.h"

namespace cs {

namespace {

constexpr int aboveOtherDialogs = 500;
constexpr float cellHeight = 36;
constexpr float cellRadius = 6;

void addTitle(Widget content) {
    const Widget header = kit::row(content);
    kit::badge(header, Icon::Fuel);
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
        return countdownText(interval - std::clamp(store.get(keys::fuelSeconds), 0, interval));
    });
    kit::fact(table, "fuel-cash", Icon::Cash, "fuel.your_cash", theme::money)
        .add<Readout>([](const Store& store) { return std::to_string(std::max(store.get(keys::cash), 0)); });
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

    auto& dialog = root.add<onoffgenius>();
    dialog._obj = root;
    auto& seller = root.add<BuyFuel>();
    seller._FuelText = seller._FuelText1 = units;
    seller._Accepted = kit::acceptedMessage("fuel.filled");
    seller._Declined = kit::declinedMessage();
    seller.onFilled.bind(dialog, &onoffgenius::_Off);

    const Widget buttons = kit::row(content);
    kit::button(buttons, "fuel-close", "fuel.close")
        .shortcut(Key::Escape)
        .onClick(dialog, &onoffgenius::_Off);
    const Widget refill =
        kit::primaryButton(buttons, "refill", kit::Words("fuel.refill").with(BuyFuel::price), Icon::Fuel)
            .grow()
            .onClick(seller, &BuyFuel::_BuyFuel);
    return {root, units, refill.button(), seller};
}

Template noFuelMessage() {
    return kit::declinedMessage("fuel.needed");
}

}  // namespace cs
