/*
 * Runs the prize check and the career page against a store that each test fills first, then
 * compares the store and the screen. The keys that begin with "can_get_ach_" join the two halves:
 * the check writes them from cash, wins and rating, and a claim button pays only while its key
 * exists. The check is tested alone in a bare game, the buttons in the real menu.
 */
#include "common/keys.h"
#include "garage/catalogue/catalogue.h"
#include "garage/progression/achievements.h"
#include "support/front_game.h"

namespace cs {
namespace {

// Each goal is tried at its limit and, for most, just below: 549 rating unlocks nothing, 550
// unlocks champion, and 750 adds legend. The last case shows that INT_MIN cash and NaN wins unlock
// nothing and do not disturb the rating.
TEST(Career, AchievementsUnlockAtTheirGoals) {
    const struct {
        int cash;
        float wins;
        int rating;
        std::string unlocked;
    } cases[] = {
        {49999, 24, 549, ""},
        {50000, 0, 0, "rich "},
        {0, 25, 0, "profi "},
        {0, 0, 550, "champion "},
        {0, 0, 749, "champion "},
        {0, 0, 750, "champion legend "},
        {0, 0, 999, "champion legend "},
        {INT_MIN, NAN, 1000, "champion legend elite "},
    };
    for (const auto& c : cases) {
        TestGame game;
        game.store().set(keys::cash, c.cash);
        game.store().set(keys::wins, c.wins);
        game.store().set(keys::rating, c.rating);
        // No frame is played after this, so the keys have to be written while the component is
        // being added.
        game.scene().create("check").add<CheckForPrizes>();

        std::string unlocked;
        for (const std::string name : {"rich", "profi", "champion", "legend", "elite"}) {
            if (game.store().has("can_get_ach_" + name)) unlocked += name + " ";
        }
        EXPECT_EQ(unlocked, c.unlocked);
    }
}

// The claim lifts cash to 55000, past the goal of 50000, yet half a second later the key is still
// absent. The check runs when the menu starts, not when cash changes.
TEST(Career, CashEarnedInTheMenuUnlocksAtItsNextStart) {
    FrontGame game("menu");
    game.store().setString("can_get_ach_champion", "x");
    game.press("career");
    game.shown("claim-champion")->get<Button>()->onClick();
    game.play(0.5);
    EXPECT_EQ(game.store().get(keys::cash), 55000);
    EXPECT_FALSE(game.store().has("can_get_ach_rich"));

    game.enter("menu");
    EXPECT_TRUE(game.store().has("can_get_ach_rich"));
}

TEST(Career, EachClaimNeedsItsAchievementAndGivesItsOwnPrize) {
    const struct {
        std::string name, claimedKey;
        int cash;
        bool pickup, wheels;
    } cases[] = {{"champion", "ach_champ", 55000},
                 {"legend", "ach_legend", 85000},
                 {"rich", "ach_rich", 15000},
                 {"profi", "ach_pro", 0, true},
                 {"elite", "ach_elite", 0, false, true}};

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrontGame game("menu");
        game.press("career");
        const Ref<Button> claim =
            game.shown("achievement-" + c.name)->findChild("claim-" + c.name)->get<Button>();
        // Without the key a click must leave no claimed mark, or the second click could not pay.
        claim->onClick();
        EXPECT_FALSE(game.store().has(c.claimedKey));

        game.store().setString("can_get_ach_" + c.name, "x");
        claim->onClick();
        const Asset<Catalogue> all = catalogue(game.engine());
        EXPECT_EQ(game.store().get(keys::cash), c.cash);
        // Both goods are checked for each prize, so a claim that hands out another one's goods
        // fails.
        EXPECT_EQ(all->model("mesa").levels[0].owned(game.store()), c.pickup);
        EXPECT_EQ(std::ranges::find(all->wheels, "sport2", &WheelSet::type)->owned(game.store()), c.wheels);
        EXPECT_TRUE(game.store().has(c.claimedKey));
        EXPECT_TRUE(game.shown("claimed-" + c.name));
        EXPECT_FALSE(claim->interactable);
    }
}

// Without losses the ratio is the number of wins, which avoids a division by zero. 1 / 8 is 0.125,
// exactly halfway, and goes to the even 0.12.
TEST(Career, TheRatioIsRoundedToHundredthsWithHalvesToEven) {
    const struct {
        float wins, losses;
        const char* shown;
    } cases[] = {
        {0, 0, "0 0 0"}, {3, 0, "3 0 3"}, {2, 3, "2 3 0.67"}, {1, 8, "1 8 0.12"}, {30, 20, "30 20 1.5"}};

    FrontGame game("menu");
    for (const auto& c : cases) {
        game.store().set(keys::wins, c.wins);
        game.store().set(keys::losses, c.losses);
        game.enter("menu");
        game.press("career");
        EXPECT_EQ(game.textOf("wins") + " " + game.textOf("losses") + " " + game.textOf("ratio"), c.shown);
    }
}

}  // namespace
}  // namespace cs
