/*
 * Sells and buys back boost levels, with the store holding both the levels and the cash. Every
 * purchase or sale ends in a refresh, which rereads the store and repaints the numbers and icon
 * colours, so the fields here are only copies for display.
 */
#include "garage/catalogue/upgrade_shop.h"

#include "common/bands.h"
#include "common/wallet.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace cs {

namespace {

using Rarity = Band<Color MenuUpgrade::*>;

// Thresholds run from high to low and end with the catch-all. The entries are pointers to members,
// so the colours come from the component that is being refreshed.
constexpr Rarity engineRarities[] = {{24, &MenuUpgrade::_Elite},
                                     {20, &MenuUpgrade::_Extreme},
                                     {12, &MenuUpgrade::_Epic},
                                     {7, &MenuUpgrade::_Rare},
                                     {lowest, &MenuUpgrade::_default}};
constexpr Rarity gripRarities[] = {{5, &MenuUpgrade::_Elite},
                                   {4, &MenuUpgrade::_Extreme},
                                   {3, &MenuUpgrade::_Epic},
                                   {2, &MenuUpgrade::_Rare},
                                   {lowest, &MenuUpgrade::_default}};

}  // namespace

void MenuUpgrade::onStart() {
    for (const Upgrade& upgrade : {upgrades::engine, upgrades::grip}) {
        // Writes 0 only where the key is missing, so a saved level survives.
        if (!store().has(upgrade.key.name)) store().set(upgrade.key, 0);
    }
    refresh();
}

void MenuUpgrade::buyStep(const Upgrade& upgrade) {
    Wallet wallet(store());
    const int level = upgrade.level(store());
    // Checked before the maximum, so a player who is short of cash is declined even at the top
    // level.
    if (!wallet.canAfford(upgrade.price)) {
        scene().instantiate(_msg_declined);
    } else if (level == upgrade.maximum) {
        // At the maximum nothing is charged and no message appears.
        store().set(upgrade.key, level);
    } else if (wallet.spend(upgrade.price)) {
        // The last step may be cut short: level 9 with a step of 2 and a maximum of 10 ends at 10.
        store().set(upgrade.key, std::min(level + upgrade.step, upgrade.maximum));
        scene().instantiate(_msg_accepted);
    }
    refresh();
}

void MenuUpgrade::sellStep(const Upgrade& upgrade) {
    if (const int level = upgrade.level(store()); level > 0) {
        Wallet(store()).earn(upgrade.refund());
        store().set(upgrade.key, std::max(level - upgrade.step, 0));
        scene().instantiate(_msg_accepted);
    }
    refresh();
}

void MenuUpgrade::refresh() {
    _money = Wallet(store()).cash();
    _boost_acceleration_ = upgrades::engine.level(store());
    _boost_grip_losing_ = upgrades::grip.level(store());
    _int_engine->setNumber(_boost_acceleration_);
    _int_control->setNumber(_boost_grip_losing_);
    _engine_icon->color = this->*pick(engineRarities, _boost_acceleration_);
    _control_icon->color = this->*pick(gripRarities, _boost_grip_losing_);
}

}  // namespace cs
