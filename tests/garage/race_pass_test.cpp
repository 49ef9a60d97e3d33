/*
 * Checks the race pass panel: stars turn into levels on opening, levels and the elite pass open
 * prizes, and a claim pays once. The tests write stars, level and pass to the store, open the
 * panel by button presses, and compare both the store and the objects shown. The last test leaves
 * the panel aside and checks the prize ladder itself against the backup keys and the car
 * catalogue.
 */
#include "common/keys.h"
#include "frontend/account/cloud_lists.h"
#include "garage/progression/pass_ladder.h"
#include "support/front_game.h"

namespace cs {
namespace {

/// The real pass panel, opened afresh.
class RacePass : public testing::Test {
protected:
    // Enters the menu again before pressing, so the panel starts from what the store holds and not
    // from what an earlier opening left on screen.
    void open() {
        game.enter("menu");
        game.press("pass");
    }
    bool shown(const std::string& name) { return !!game.shown(name); }
    /// The names, 1 to 10, whose object of that kind is shown.
    std::string shownOf(const char* format) {
        // Numbers are joined without a separator: levels 1 to 3 give "123", and all ten give
        // "12345678910". Asked for stars, it also shows that no sixth or later one is lit.
        std::string levels;
        for (int level = 1; level <= 10; ++level) {
            if (shown(fmt::format(fmt::runtime(format), level))) levels += std::to_string(level);
        }
        return levels;
    }

    FrontGame game{"menu"};
};

TEST_F(RacePass, FiveStarsOrMoreMakeOneLevelAndTheLevelsOpenTheirPrizes) {
    // An opening makes at most one level and drops the rest: 7 stars at level 2 become 0 stars at
    // level 3, and 15 stars still give a single level. Below five, stars are kept, and a negative
    // count becomes 0. At INT_MAX the level stays put instead of wrapping.
    const struct {
        int stars, level;
        bool elite;
        int starsAfter, levelAfter;
        const char *open, *eliteOpen;
        int lit;
    } cases[] = {
        {4, 0, false, 4, 0, "", "", 4},
        {7, 2, false, 0, 3, "123", "", 0},
        {15, 0, false, 0, 1, "1", "", 0},
        {2, 3, true, 2, 3, "123", "123", 2},
        {-3, 1, false, 0, 1, "1", "", 0},
        // Beyond the last level every prize stays open, and stars still raise the level.
        {0, 11, false, 0, 11, "12345678910", "", 0},
        {5, 11, true, 0, 12, "12345678910", "12345678910", 0},
        {INT_MAX, INT_MAX, false, 0, INT_MAX, "12345678910", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} stars at level {}", c.stars, c.level));
        game.store().set(keys::driftStars, c.stars);
        game.store().set(keys::passLevel, c.level);
        // The pass counts by being present, whatever its text. It must be erased for the other
        // rows, since the store carries over from one row to the next.
        c.elite ? game.store().set(keys::elitePass, "x") : game.store().erase(keys::elitePass);
        open();

        EXPECT_EQ(game.store().get(keys::driftStars), c.starsAfter);
        EXPECT_EQ(game.store().get(keys::passLevel), c.levelAfter);
        // They show what the level-up has made of the stars, not what it found.
        EXPECT_EQ(game.textOf("pass-stars"), std::to_string(c.starsAfter));
        EXPECT_EQ(game.textOf("pass-level"), std::to_string(c.levelAfter));
        EXPECT_EQ(shownOf("free-{}"), c.open);
        EXPECT_EQ(shownOf("level-{}-reached"), c.open);
        EXPECT_EQ(shownOf("elite-{}"), c.eliteOpen);
        // The covers depend on the pass alone, not on the level: without it all ten are shown,
        // even at level 0.
        EXPECT_EQ(shownOf("elite-cover-{}"), c.elite ? "" : "12345678910");
        // Takes the first lit digits, so 4 gives "1234" and 0 gives an empty string.
        EXPECT_EQ(shownOf("star-{}-lit"), std::string("12345").substr(0, c.lit));
        EXPECT_EQ(shown("elite-on"), c.elite);
        EXPECT_EQ(shown("elite-off"), !c.elite);
    }
}

TEST_F(RacePass, StarsThatComeWhileItIsOpenShowAtOnceAndMakeALevelAtTheNextOpening) {
    game.store().set(keys::passLevel, 1);
    game.store().set(keys::driftStars, 3);
    open();
    // Written while the panel is open. The count and the lit stars follow, with five lit for 7,
    // but the level must wait: raising it here would spend the stars under the player's eyes.
    game.store().set(keys::driftStars, 7);
    game.play(0.1);
    EXPECT_EQ(game.store().get(keys::driftStars), 7);
    EXPECT_EQ(game.store().get(keys::passLevel), 1);
    EXPECT_EQ(game.textOf("pass-stars"), "7");
    EXPECT_EQ(shownOf("star-{}-lit"), "12345");
    EXPECT_EQ(shownOf("free-{}"), "1");

    game.store().set(keys::elitePass, "From Promo!");
    game.play(0.1);
    EXPECT_EQ(shownOf("elite-{}"), "1");
    EXPECT_FALSE(shown("elite-cover-1"));
    EXPECT_TRUE(shown("elite-on"));
    EXPECT_EQ(game.store().get(keys::passLevel), 1);

    // Closes and reopens without entering the menu again, which shows that opening the panel is
    // what makes the level.
    game.press("back");
    game.press("pass");
    EXPECT_EQ(game.store().get(keys::driftStars), 0);
    EXPECT_EQ(game.store().get(keys::passLevel), 2);
    EXPECT_EQ(shownOf("elite-{}"), "12");
}

TEST_F(RacePass, APrizeIsClaimedOnceAndStaysClaimed) {
    const struct {
        const char* name;
        int cash;
        const char* owned;
    } cases[] = {{"free-1", 5000, nullptr},
                 {"elite-4", 25000, nullptr},
                 {"free-2", 0, "mazdarx7fc_stock_was_bought"},
                 {"elite-10", 0, "toyotasupramk4_tune2_was_bought"}};
    // Level 10 with the elite pass opens both rows in full, so any of the prizes below can be
    // claimed.
    game.store().set(keys::passLevel, 10);
    game.store().set(keys::elitePass, "x");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.store().set(keys::cash, 100);
        open();
        // Fetched before the press: afterwards the button is hidden and can no longer be found by
        // game.shown, but its state still has to be read.
        const Ref<Button> claim = game.shown(std::string("claim-") + c.name)->get<Button>();
        game.press(std::string("claim-") + c.name);
        EXPECT_EQ(game.store().get(keys::cash), 100 + c.cash);
        if (c.owned) {
            EXPECT_EQ(game.store().getString(c.owned), "item from RP");
        }
        EXPECT_FALSE(claim->interactable);
        EXPECT_TRUE(shown(std::string("claimed-") + c.name));
        EXPECT_FALSE(shown(std::string("claim-") + c.name));

        // A fresh panel must rebuild the claimed state from the store. The untouched free-3 shows
        // that a claim marks its own prize and not its neighbours.
        open();
        EXPECT_FALSE(shown(std::string("claim-") + c.name));
        EXPECT_TRUE(shown(std::string("claimed-") + c.name));
        EXPECT_FALSE(shown("claimed-free-3"));
    }
}

TEST(RacePassLadder, HasTheTwentyPrizesOfTheBackupAndEveryLevelOfItsFourCars) {
    TestGame game;
    const Asset<RacePassLadder> ladder = racePassLadder(game.engine());
    const auto backedUp = cloud::stringKeys();
    std::set<std::string> markers, cars;
    int cashPrizes = 0;
    for (const auto& level : ladder->levels) {
        for (const RacePassPrize& prize : level) {
            // A marker missing from the backed-up keys would be lost when the store is restored,
            // and its prize could then be claimed again.
            EXPECT_NE(std::ranges::find(backedUp, prize.claimed), backedUp.end()) << prize.claimed;
            markers.insert(prize.claimed);
            if (prize.car) {
                cars.insert(prize.car->ownershipKey);
                EXPECT_EQ(prize.car->prize, "race_pass") << prize.car->ownershipKey;
            } else {
                ++cashPrizes;
            }
        }
    }
    // A set drops duplicates, so a marker shared by two prizes would bring the size below 20.
    // Sharing would let one claim mark both as taken.
    EXPECT_EQ(markers.size(), 20);
    EXPECT_EQ(cashPrizes, 8);
    std::set<std::string> passCars;
    for (const std::string model : {"vireo", "lumen", "sayo", "tengu"}) {
        for (const CarVariant& car : ladder->catalogue->model(model).levels)
            passCars.insert(car.ownershipKey);
    }
    // Equal sets rule out errors both ways: a level of these four models that no prize gives, and
    // a prize car from another model.
    EXPECT_EQ(cars, passCars);
}

}  // namespace
}  // namespace cs
