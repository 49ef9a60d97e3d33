/*
 * Builds the upgrades page from two cards, one for the engine and one for grip. A single
 * `MenuUpgrade` component does the buying and selling, and the cards fill in its text and image
 * fields as they are built. The level in the store then decides which buttons can be used.
 */
#include "garage/catalogue/upgrade_shop.h"
#include "scenes/garage/pages.h"
#include "scenes/garage/wares.h"
#include "scenes/kit/messages.h"

namespace cs {

namespace {

// Describes one card. The member pointers say which fields and methods of `MenuUpgrade` belong to
// it, so the same code builds both cards. `name` also forms the text keys and widget names:
// "engine" gives "garage.engine", "garage.engine_about" and "upgrade-engine".
struct Boost {
    std::string name;
    Upgrade upgrade;
    Icon icon;
    Ref<RichText> MenuUpgrade::*level;
    Ref<Image> MenuUpgrade::*rarity;
    void (MenuUpgrade::*buy)();
    void (MenuUpgrade::*sell)();
};

void addSummary(Widget card, const Boost& boost, MenuUpgrade& shop) {
    const Widget line = kit::row(card);
    const Widget tile = line.child("rarity", Placement::sized(Vec2(theme::badgeSize)));
    shop.*boost.rarity = tile.add<Image>(ImageStyle{.cornerRadius = theme::controlRadius});
    kit::icon(tile, boost.icon, theme::night, theme::largeIcon);
    kit::label(line, "garage." + boost.name, theme::heading).grow();

    const Widget level = kit::row(line).gap(theme::tightGap);
    shop.*boost.level = level.child(boost.name + "-level").add<RichText>("", theme::title);
    kit::value(level, "maximum").showing(fmt::format("/ {}", boost.upgrade.maximum)).tinted(theme::muted);
}

void addBoost(Widget panel, const Boost& boost, MenuUpgrade& shop) {
    // A copy of its own lets the conditions below capture just the upgrade. They outlive the
    // temporary `Boost` that `fillUpgrades` passes in.
    const Upgrade upgrade = boost.upgrade;
    const Widget card = kit::column(panel)
                            .grow()
                            .on(theme::inset)
                            .padded(theme::gap)
                            .gap(theme::tightGap)
                            .aligned(Align::Stretch);
    addSummary(card, boost, shop);
    kit::label(card, kit::Words("garage." + boost.name + "_about").with(upgrade.step));

    const Widget buttons = kit::row(card).height(card.touchSize());
    const Widget sell =
        kit::button(buttons, "downgrade-" + boost.name, kit::Words("garage.sell").with(upgrade.refund()));
    sell.grow().padded(theme::tightGap).onClick(shop, boost.sell).text().size = theme::strong.size;
    // At level 0 there is nothing to sell back, so the button is locked.
    kit::usableWhile(sell, [=](const Store& store) { return upgrade.level(store) > 0; });

    const Widget slot = buttons.child("slot").grow();
    // Decides which of two widgets fills the slot. With a maximum of 5, levels 0 to 4 show the buy
    // button, and level 5 shows the plate instead.
    const auto atTop = [=](const Store& store) { return upgrade.level(store) == upgrade.maximum; };
    kit::shownWhile(addPlate(slot, boost.name + "-at-top", Icon::Check, "garage.at_top", theme::money),
                    atTop);
    kit::shownWhile(addBuyButton(slot, "upgrade-" + boost.name, upgrade.price).filling(), std::not_fn(atTop))
        .onClick(shop, boost.buy);
}

}  // namespace

void fillUpgrades(Widget page, const Showroom&) {
    auto& shop = page.add<MenuUpgrade>();
    // The component gets its colours and messages before the cards are added, and both cards share
    // them.
    shop._default = theme::muted;
    shop._Rare = Color::hex(0x4fa8ff);
    shop._Epic = Color::hex(0xb878ff);
    shop._Extreme = theme::accent;
    shop._Elite = theme::gold;
    shop._msg_accepted = kit::acceptedMessage("garage.done");
    shop._msg_declined = kit::declinedMessage();

    const Widget panel = addSidePanel(page);
    addBoost(panel,
             {"engine", upgrades::engine, Icon::Engine, &MenuUpgrade::_int_engine, &MenuUpgrade::_engine_icon,
              &MenuUpgrade::_Upgrade_Engine, &MenuUpgrade::_Downgrade_Engine},
             shop);
    // What the page calls grip goes by "control" in the fields and methods of `MenuUpgrade`.
    addBoost(panel,
             {"grip", upgrades::grip, Icon::Drift, &MenuUpgrade::_int_control, &MenuUpgrade::_control_icon,
              &MenuUpgrade::_Upgrade_Control, &MenuUpgrade::_Downgrade_Control},
             shop);
}

}  // namespace cs
