/*
 * Books a race as lost at its start and corrects that on a win. For a ranked race, the stake
 * leaves the stored rating and the stored streak becomes 0, while the old streak stays in
 * `winn_zapaska` for a win to build on.
 */
#include "driving/races/stakes.h"

#include "common/bands.h"
#include "common/keys.h"
#include "platform/core/math.h"

namespace cs {

namespace {

constexpr int streakTask = 1;

constexpr Band<RankedTier> tiers[] = {
    {751, {75, 100, "You lose 75mmr", "You get 75mmr + 25mmr"}},
    {551, {30, 60, "You lose 30mmr", "You get 30mmr + 30mmr"}},
    {351, {25, 75, "You lose 25mmr", "You get 25mmr + 50mmr"}},
    {lowest, {25, 75, "You lose 25mmr second type", "You get 25mmr + 50mmr 2 type"}}};

}  // namespace

const RankedTier& rankedTier(int rating) {
    return pick(tiers, rating);
}

void rateSystem::onStart() {
    winn_zapaska = store().get(keys::rankedStreak);
    _task3type = store().get(keys::thirdTask);
    winn = 0;
    store().set(keys::rankedStreak, winn);

    // The tier is fixed before the stake is taken. A rating of 760 drops to 685, yet a win still
    // adds 100 and makes it 785.
    tier_ = rankedTier(store().get(keys::rating));
    log().info("{}", tier_.stakeNote);
    _rate = store().add(keys::rating, -tier_.stake);
    log().info("RASCHITAN MMR");
}

void rateSystem::_Plus_MMR() {
    log().info("YEEEEESSS");
    _rate = saturatingAdd(_rate, tier_.award);
    log().info("{}", tier_.awardNote);
    checking();
    store().set(keys::rating, _rate);
}

void rateSystem::checking() {
    // With another task in the slot, the stored streak stays 0 even after a win.
    if (_task3type == streakTask) task0check();
}

void rateSystem::task0check() {
    // A streak of 4 becomes 5, but a negative one becomes 0, not 1.
    winn = winn_zapaska < 0 ? 0 : saturatingAdd(winn_zapaska, 1);
    store().set(keys::rankedStreak, winn);
}

void championateInTheRace::_Losed() {
    store().set(keys::championshipLost, "gg wp");
}

void championateInTheRace::won() {
    store().erase(keys::championshipLost);
}

}  // namespace cs
