/*
 * Turns the stored cash, wins and rating into achievements, and pays their prizes. CheckForPrizes
 * compares the figures with the goals and stores an unlocked mark, while CheckAll acts on that
 * mark, pays, stores a claimed mark and refreshes its buttons. The two share nothing but the
 * store, so the unlocking has to come before a claim. The statistics stand apart: winrating only
 * reads the duel counts and shows them.
 */
#include "garage/progression/achievements.h"

#include <cmath>

#include "common/ranks.h"
#include "common/wallet.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace cs {

namespace achievements {

using enum Achievement::Measure;

// clang-format off
const Achievement champion{Rating, thresholdOf(Rank::Champion), {"can_get_ach_champion"}, "y", {"ach_champ"}, 55000};
const Achievement legend  {Rating, thresholdOf(Rank::Legend),   {"can_get_ach_legend"},   "u", {"ach_legend"}, 85000};
// A cash prize of 0 sends claim() to the item branch, so an entry like this one needs both its
// ownership key and its marker.
const Achievement elite   {Rating, thresholdOf(Rank::Elite),    {"can_get_ach_elite"},    "h", {"ach_elite"}, 0,
                           {"_wheel_sport2_bought"}, "wheel bought"};
const Achievement rich    {Cash,   50000,                       {"can_get_ach_rich"},     "n", {"ach_rich"}, 15000};
const Achievement profi   {Wins,   25,                          {"can_get_ach_profi"},    "a", {"ach_pro"}, 0,
                           {"chevrolettepickup_stock_was_bought"}, "car in garage"};
// clang-format on

}  // namespace achievements

int Achievement::progress(const Store& store) const {
    const double figure = measure == Measure::Wins
                              ? static_cast<double>(store.get(keys::wins))
                              : store.get(measure == Measure::Cash ? keys::cash : keys::rating);
    // Capping comes before the cast, so a figure too large for an int cannot overflow it. The cast
    // cuts fractions: for a goal of 50000, a figure of 49999.5 gives 49999 and stays short, while
    // 72000 gives 50000.
    return figure > 0 ? static_cast<int>(std::min<double>(figure, goal)) : 0;
}

void CheckForPrizes::onEnable() {
    winss = store().get(keys::wins);
    money = store().get(keys::cash);
    rate = store().get(keys::rating);
    unlockIfReached(achievements::rich);
    unlockIfReached(achievements::profi);
    Rating();
}

void CheckForPrizes::Rating() {
    unlockIfReached(achievements::elite);
    unlockIfReached(achievements::legend);
    unlockIfReached(achievements::champion);
}

void CheckForPrizes::unlockIfReached(const Achievement& achievement) {
    // Equality is enough because progress() stops at the goal. Nothing here removes the mark when
    // the figure drops.
    if (achievement.progress(store()) == achievement.goal)
        store().set(achievement.unlocked, achievement.unlockedMarker);
}

void CheckAll::claim(const Achievement& achievement) {
    if (!store().has(achievement.unlocked)) return;
    if (achievement.cashPrize > 0) {
        money = Wallet(store()).earn(achievement.cashPrize);
    } else {
        store().set(achievement.itemPrize, achievement.itemMarker);
    }
    store().set(achievement.claimed, "achievement got");
    // Has to follow the claimed mark, which it reads back from the store to lock the button.
    showClaimed();
}

void CheckAll::showClaimed() {
    const auto show = [&](const Achievement& achievement, Ref<Object> mark, Ref<Button> button) {
        if (!store().has(achievement.claimed)) return;
        mark->setActive(true);
        button->interactable = false;
    };
    show(achievements::champion, _ON_champ, _b_champ);
    show(achievements::legend, _ON_legend, _b_legend);
    show(achievements::elite, _ON_elite, _b_elite);
    show(achievements::rich, _ON_rich, _b_rich);
    show(achievements::profi, _ON_profi, _b_profi);
}

void winrating::onStart() {
    constexpr double hundredths = 100;
    _wins = store().get(keys::wins);
    _loses = store().get(keys::losses);
    _middle = _loses != 0 ? _wins / _loses : _wins;

    // With 7 wins and 3 losses, 2.3333 becomes 233.33, then 233, and 2.33 is shown. _middle keeps
    // the full ratio.
    const auto rounded = static_cast<float>(std::nearbyint(_middle * hundredths) / hundredths);
    MIDDLE->setText(fmt::format("{}", _loses != 0 ? rounded : _wins));
    WIN->setText(fmt::format("{}", _wins));
    LOSE->setText(fmt::format("{}", _loses));
    log().info("COUNTED");
}

}  // namespace cs
