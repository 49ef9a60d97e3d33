/*
 * Turns drift stars into pass levels, shows what those open and hands out the prizes. `show` loads
 * the store's values into fields, and `levelUp`, `openPrizes` and `showStars` work from those
 * fields, so the order of the calls matters. The prize classes work apart from the screen, each by
 * its own keys: a claim hands out the prize, then writes the marker that `GOTPrize` and
 * `PassPrize` look for when they are enabled.
 */
#include "garage/progression/race_pass.h"

#include <algorithm>
#include <climits>

#include "common/keys.h"
#include "common/wallet.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace cs {

namespace {

constexpr std::string_view claimMarker = "Block second prize";
constexpr std::string_view itemMarker = "item from RP";

void hideAll(const List<Ref<Object>>& objects) {
    for (const Ref<Object>& object : objects) object->setActive(false);
}

}  // namespace

void MainRacePassScript::show(bool levellingUp) {
    driftstars = store().get(keys::driftStars);
    level = store().get(keys::passLevel);
    _ds->setNumber(driftstars);
    _lvl->setNumber(level);

    const bool elite = store().has(keys::elitePass);
    if (elite) hideAll(_list_ELITE_RP);
    if (_list_ELITE_RP.empty()) log().warning("Unlocker list is empty.");
    // This comes before `levelUp`, so a screen without level markers uses up no stars.
    if (_levels.empty()) {
        log().warning("levels list is empty.");
        return;
    }
    hideAll(_levels);

    // Runs before the prizes and stars are drawn, so that a new level opens its prizes in the same
    // showing.
    if (levellingUp) levelUp();
    openPrizes();
    showStars();
}

void MainRacePassScript::levelUp() {
    // One level at a time, whatever the stars: those beyond five are lost.
    const bool up = driftstars >= starsPerLevel;
    // With 12 stars at level 3 the player ends at level 4 with 0 stars. A negative count is also
    // set to 0, but brings no level.
    if (up || driftstars < 0) {
        driftstars = 0;
        store().set(keys::driftStars, 0);
    }
    if (up) {
        level = level < INT_MAX ? level + 1 : level;
        store().set(keys::passLevel, level);
    }
    // They tell the truth at once, not at the next showing.
    _ds->setNumber(driftstars);
    _lvl->setNumber(level);
}

void MainRacePassScript::openPrizes() {
    if (_list_of_Free_Prizes.empty()) {
        log().warning("FreePrizes list is empty.");
        return;
    }
    if (_list_of_Elite_Prizes.empty()) {
        log().warning("ElitePrizes list is empty.");
        return;
    }
    hideAll(_list_of_Free_Prizes);
    hideAll(_list_of_Elite_Prizes);

    // Beyond the last level every prize stays open, so that none that is unclaimed is lost.
    const int open = std::min(level, prizeLevels);
    const bool elite = store().has(keys::elitePass);
    for (int n = 0; n < open; ++n) {
        _levels[n]->setActive(true);
        _list_of_Free_Prizes[n]->setActive(true);
        if (elite) _list_of_Elite_Prizes[n]->setActive(true);
    }
}

void MainRacePassScript::showStars() {
    if (_driftstars.empty()) {
        log().warning("Unlocker list is empty.");
        return;
    }
    hideAll(_driftstars);
    // `Refresh` does not level up, so there can be more stars than markers; the extra ones are not
    // shown.
    for (int n = 0; n < std::min(driftstars, _driftstars.count()); ++n) _driftstars[n]->setActive(true);
}

void ElitePassCheckInfo::Refresh() {
    const bool elite = store().has(keys::elitePass);
    _Disabled->setActive(!elite);
    _Enabled->setActive(elite);
}

void GOTPrize::onEnable() {
    if (!store().has(key)) object().setActive(false);
}

void PassPrize::onEnable() {
    if (store().has(key)) prize->setActive(false);
}

void PassPrize::_Get_Prize() {
    hand();
    store().setString(key, claimMarker);
    scene().instantiate(_Message);
}

void ShowPrizeITEM::hand() {
    store().setString(keyPrize, itemMarker);
}

void ShowPrizeMONEY::hand() {
    money = Wallet(store()).earn(i);
}

}  // namespace cs
