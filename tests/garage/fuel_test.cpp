/*
 * Checks the tank of ten units: how it refills, what a refill costs and what spends it. The units
 * and the seconds towards the next one live in the store, where the menu's clock and the race's
 * clock both count, one unit for 180 seconds. The clock tests write these two values and let a
 * little time pass. The others go through the menu's buttons and read the tank, the cash and the
 * scene afterwards.
 */
#include "garage/progression/fuel.h"

#include "common/keys.h"
#include "garage/progression/fuel_loaders.h"
#include "support/front_game.h"

namespace cs {
namespace {

// The menu counts one second as it starts. A stored 178 becomes 179 and shows "00:01", and the
// next tick reaches 180, adds a unit and returns to 0. Values out of range are brought back first:
// -7 units count as 0, INT_MIN seconds as 0. A full tank still counts seconds, 5 to 7, but gains
// nothing.
TEST(Fuel, TheMenuGrantsOneTankAndThenCarriesOnFromTheStore) {
    FrontGame game("menu");
    // A new store gets a full tank. The first case below, with 0 units, shows that an empty tank
    // is not filled again at a later start.
    EXPECT_EQ(game.store().get(keys::fuel), 10);

    const struct {
        int fuel, seconds;
        const char *shown, *countdown;
        int fuelAfterATick, secondsAfterATick;
    } cases[] = {
        {0, 0, "0", "02:59", 0, 2},         {4, 178, "4", "00:01", 5, 0},     {4, 179, "4", "00:00", 5, 0},
        {-7, INT_MAX, "0", "00:00", 1, 0},  {3, INT_MIN, "3", "02:59", 3, 2}, {10, 179, "10", nullptr, 10, 0},
        {INT_MAX, 5, "10", nullptr, 10, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} units, {} s", c.fuel, c.seconds));
        game.store().set(keys::fuel, c.fuel);
        game.store().set(keys::fuelSeconds, c.seconds);
        game.enter("menu");
        EXPECT_EQ(game.textOf("fuel"), c.shown);
        // A full tank has no countdown and no refill.
        EXPECT_EQ(game.shown("fuel-countdown") ? game.textOf("fuel-countdown") : "",
                  c.countdown ? c.countdown : "");
        EXPECT_EQ(game.shown("add-fuel")->get<Button>()->interactable, c.countdown != nullptr);

        game.play(0.6);
        EXPECT_EQ(game.store().get(keys::fuel), c.fuelAfterATick);
        EXPECT_EQ(game.textOf("fuel"), std::to_string(c.fuelAfterATick));
        EXPECT_EQ(game.store().get(keys::fuelSeconds), c.secondsAfterATick);
    }
}

TEST(Fuel, TheCountdownOnceHiddenByAFullTankStaysHiddenInThatMenu) {
    FrontGame game("menu");
    game.store().set(keys::fuel, 10);
    game.enter("menu");
    // Fuel drops while the menu is running. The number and the button follow, but the countdown
    // waits for the next start.
    game.store().set(keys::fuel, 6);
    game.play(1.5);
    EXPECT_EQ(game.textOf("fuel"), "6");
    EXPECT_TRUE(game.shown("add-fuel")->get<Button>()->interactable);
    EXPECT_FALSE(game.shown("fuel-countdown"));

    game.enter("menu");
    EXPECT_TRUE(game.shown("fuel-countdown"));
}

// From 178 the race's clock needs two ticks for a unit, so after 1.5 seconds there are still 9.
// Two more ticks after the refill leave its count at 2.
TEST(Fuel, TheRaceClockHasNoHeadStartAndQuittingKeepsALastMomentSpend) {
    TestGame game;
    game.store().set(keys::fuel, 9);
    game.store().set(keys::fuelSeconds, 178);
    game.scene().create("clock").add<CountFuelInTheRace>();
    game.play(1.5);
    EXPECT_EQ(game.store().get(keys::fuel), 9);
    game.play(3);
    EXPECT_EQ(game.store().get(keys::fuel), 10);

    // Shutting down must write the clock's seconds again but not its idea of the fuel, or the 10
    // it last saw would undo this spend.
    game.store().set(keys::fuel, 2);
    game.store().erase(keys::fuelSeconds.name);
    game.engine().shutDown();
    EXPECT_EQ(game.store().get(keys::fuel), 2);
    EXPECT_EQ(game.store().get(keys::fuelSeconds), 2);
}

// The price of 1500 is the same however much is missing: from 3 or from -4 the tank goes to 10. A
// full tank is not charged.
TEST(Fuel, ARefillCostsOnePriceAndOnlyIfItDeliversSomething) {
    const struct {
        int cash, fuel, cashAfter, fuelAfter;
    } cases[] = {{1500, 3, 0, 10}, {1499, 3, 1499, 3}, {2000, -4, 500, 10}, {2000, 10, 2000, 10}};

    FrontGame game("menu");
    for (const auto& c : cases) {
        game.store().set(keys::cash, c.cash);
        game.store().set(keys::fuel, c.fuel);
        // Inactive objects are searched too, so the refill is found without opening its panel.
        game.scene().find<BuyFuel>(Scene::Search::IncludeInactive)->_BuyFuel();
        EXPECT_EQ(game.store().get(keys::cash), c.cashAfter);
        EXPECT_EQ(game.store().get(keys::fuel), c.fuelAfter);
    }
}

TEST(Fuel, ADoubleClickNeitherSpendsTwoUnitsNorBuysARefill) {
    for (const int fuel : {5, 0}) {
        FrontGame game("menu");
        game.store().set(keys::fuel, fuel);
        // Exactly one refill's price, so a stray second click could afford it and would show up as
        // missing cash.
        game.store().set(keys::cash, BuyFuel::price);
        game.press("ranked");
        game.press("find-rival");
        // The refill comes up in this very place.
        const Vec2 place = game.engine().ui().screenRect(*game.shown("ranked-accept"))->centre();
        // Both clicks go to the place measured above, whatever button lies there by the second
        // one.
        for (int click = 0; click < 2; ++click) {
            for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up})
                game.engine().input().push(PointerEvent{phase, 0, place});
            game.play(0.2);
        }
        EXPECT_EQ(game.store().get(keys::fuel), std::max(fuel - 1, 0));
        EXPECT_EQ(game.store().get(keys::cash), BuyFuel::price);
    }
}

TEST(Fuel, EveryWayIntoARaceTakesOneUnitAndNoneOpensOnAnEmptyTank) {
    const struct {
        std::vector<const char*> presses;
        int countedForTheTask;
    } ways[] = {
        {{"race", "time-attack"}, 1},
        {{"race", "duel", "start-duel"}, 1},
        {{"race", "map-random", "solo"}, 1},
        {{"ranked", "find-rival", "ranked-accept"}, 0},
        {{"championship", "championship-start"}, 0},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.presses.back());
        FrontGame game("menu");
        game.store().set(keys::fuel, -3);
        for (const char* button : way.presses) game.press(button);
        // Long enough for a wrongly started race to leave the menu.
        game.play(5);
        EXPECT_EQ(game.engine().scenes().currentName(), "menu");
        EXPECT_TRUE(game.shown("tank-empty"));
        EXPECT_EQ(game.store().get(keys::fuel), 0);
        EXPECT_EQ(game.store().get(keys::championshipRace), 0);

        game.press("fuel-close");
        game.store().set(keys::fuel, 1);
        // Only the last button is pressed again, so a refusal has to leave its page open behind
        // the notice.
        game.press(way.presses.back());
        game.play(4);
        EXPECT_NE(game.engine().scenes().currentName(), "menu");
        EXPECT_EQ(game.store().get(keys::fuel), 0);
        EXPECT_EQ(game.store().get(keys::fuelSpent), way.countedForTheTask);
    }
}

// Ten spent units set the key and start the count again from 0. Nine are kept for later, and a
// negative count becomes 0 without meeting the task.
TEST(Fuel, ALoaderThatStartsAfterTenUnitsMeetsTheTask) {
    const struct {
        int spent, spentAfter;
        bool met;
    } cases[] = {{9, 9, false}, {10, 0, true}, {-2, 0, false}};

    for (const auto& c : cases) {
        TestGame game;
        game.store().set(keys::fuelSpent, c.spent);
        game.scene().create("loader").add<openScene>();
        game.playFrames();
        EXPECT_EQ(game.store().get(keys::fuelSpent), c.spentAfter);
        EXPECT_EQ(game.store().has(keys::tenFuelSpent), c.met);
    }
}

}  // namespace
}  // namespace cs
