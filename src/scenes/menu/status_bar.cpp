#include "scenes/menu/status_bar.h"

#include "common/keys.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/readout.h"

namespace cs {

namespace {

struct Holding {
    const char* name;
    const char* caption;
    StoreKey<int> key;
    Icon icon;
    Color tint;
};

constexpr Holding holdings[] = {
    {"cash", "menu.cash", keys::cash, Icon::Cash, theme::money},
    {"reputation", "menu.reputation", keys::reputation, Icon::Reputation, theme::gold},
    {"rating", "menu.rating", keys::rating, Icon::Rating, theme::accentLight},
};

void addHolding(Widget bar, const Holding& holding) {
    const Widget cell = kit::row(bar).gap(theme::tightGap);
    kit::icon(cell, holding.icon, holding.tint);
    const Widget lines = kit::column(cell).gap(0).aligned(Align::Centre);
    kit::label(lines, holding.caption, theme::smallCaption);
    // A fine or a stake can leave less than nothing in the store. That shows as nothing.
    kit::value(lines, holding.name).add<Readout>([key = holding.key](const Store& store) {
        return std::to_string(std::max(store.get(key), 0));
    });
}

}  // namespace

void addStatusBar(Widget screen) {
    const Widget bar = kit::row(kit::topBar(screen).aligned(Align::End))
                           .named("status-bar")
                           .on(theme::panel)
                           .padded({theme::wideGap, 0})
                           .gap(theme::margin);
    for (const Holding& holding : holdings) addHolding(bar, holding);
}

}  // namespace cs
