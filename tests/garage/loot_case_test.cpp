/*
 * Opens loot cases in a test game and checks how prizes are drawn by weight, what a win writes to
 * the store, and when a case refuses to open. The tests put the number of boxes in the store,
 * build a case with addCase, play frames, and then call OpenCase directly rather than through the
 * button. Results are read back from the shared store and from the label and button of the case
 * that addCase made last, so the small helpers need a case to exist first.
 */
#include "garage/progression/loot_case.h"

#include "common/keys.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/test_game.h"

namespace cs {
namespace {

struct TestPrize {
    std::string key;
    bool counting;
    int amount, weight;
};

/// A case of winter boxes with those prizes, each with a window.
class CaseTest : public testing::Test {
protected:
    // The prize lists run in parallel: entry i of the window, key, counting, amount and weight
    // lists describes one prize, so one loop fills them together. case_ then points at the newest
    // case, which is the one that locked() and count() look at.
    Case& addCase(const std::vector<TestPrize>& prizes) {
        game.build([&](Scene& scene) {
            Object& object = scene.create("case");
            auto& loot = object.add<Case>();
            loot.caseKey = keys::winterBoxes.name;
            loot._button = object.add<Button>();
            loot._count = object.add<Text>();
            for (const TestPrize& prize : prizes) {
                Object& window = scene.create("window " + prize.key);
                // Starts hidden, so a window found active after an opening was switched on by that
                // opening.
                window.setActive(false);
                loot._prizeWindow.push_back(window);
                loot._prizeString.push_back(prize.key);
                loot._isPrizeCounting.push_back(prize.counting);
                loot._prizeInt.push_back(prize.amount);
                loot._prizeChance.push_back(prize.weight);
            }
            case_ = loot;
        });
        return *case_;
    }

    int boxes() { return store.get(keys::winterBoxes); }
    bool locked() { return !case_->_button->interactable; }
    std::string count() { return case_->_count->text(); }

    TestGame game;
    Store& store = game.store();

private:
    Ref<Case> case_;
};

TEST_F(CaseTest, EachPrizeWinsByItsShareOfTheWeights) {
    constexpr int openings = 4000;
    store.set(keys::winterBoxes, openings);
    // Weights of zero and below add nothing, so the total is 1 + 1 + 2 = 4: "third" is due 2/4 of
    // the 4000 openings, or 2000, and "first" and "second" 1000 each. Adding the -3 as well would
    // make the total 1 and spoil these shares.
    Case& loot = addCase({{"first", true, 1, 1},
                          {"never", true, 1, 0},
                          {"second", true, 1, 1},
                          {"third", true, 1, 2},
                          {"negative", true, 1, -3}});
    game.playFrames();
    for (int opening = 0; opening < openings; ++opening) loot.OpenCase();

    EXPECT_EQ(boxes(), 0);
    // The draw is random, so a count may stray by 200 from its share.
    EXPECT_NEAR(store.getInt("third"), openings / 2.0, openings / 20.0);
    EXPECT_NEAR(store.getInt("first"), openings / 4.0, openings / 20.0);
    EXPECT_NEAR(store.getInt("second"), openings / 4.0, openings / 20.0);
    // No opening goes without a prize, even with entries that cannot win between and after those
    // that can.
    EXPECT_EQ(store.getInt("first") + store.getInt("second") + store.getInt("third"), openings);
    EXPECT_FALSE(store.has("never"));
    EXPECT_FALSE(store.has("negative"));
}

TEST_F(CaseTest, TheLastCaseLocksTheButtonAndAnyOtherCountLeavesNothingToOpen) {
    const struct {
        const char* name;
        std::optional<Store::Value> stored;
        const char* shown;
        bool locked;
        int boxesAfterOpening;
        const char* shownAfter;
    } cases[] = {
        {"one left", 1, "1", false, 0, "0"},
        {"none", 0, "0", true, 0, "0"},
        {"absent", {}, "0", true, 0, "0"},
        {"fewer than none", -4, "-4", true, -4, "-4"},
        {"a text", std::string("many"), "0", true, 0, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store.eraseAll();
        // The test of c.stored comes first because an empty optional must not be dereferenced. The
        // row without a value skips both setters, which leaves the key absent after eraseAll.
        if (const auto* number = c.stored ? std::get_if<int>(&*c.stored) : nullptr)
            store.set(keys::winterBoxes, *number);
        if (const auto* text = c.stored ? std::get_if<std::string>(&*c.stored) : nullptr)
            store.setString(keys::winterBoxes.name, *text);
        Case& loot = addCase({{"cash", true, 5000, 1}});
        game.playFrames();
        EXPECT_EQ(count(), c.shown);
        EXPECT_EQ(locked(), c.locked);

        loot.OpenCase();
        EXPECT_EQ(boxes(), c.boxesAfterOpening);
        EXPECT_EQ(count(), c.shownAfter);
        EXPECT_TRUE(locked());
        // An empty optional equals no value, so just the row that stored 1 expects the cash.
        // eraseAll has cleared what an earlier row won.
        EXPECT_EQ(store.get(keys::cash), c.stored == Store::Value(1) ? 5000 : 0);
        loot.object().destroy();
    }
}

TEST_F(CaseTest, TheLastCaseThatHoldsAnotherLeavesOneToOpen) {
    store.set(keys::winterBoxes, 1);
    // The prize is the box key itself, so the count goes 1 - 1 + 1 = 1. The label and button must
    // follow the count as it stands after the prize is given; taken before that, they would show 0
    // and lock.
    Case& loot = addCase({{std::string(keys::winterBoxes.name), true, 1, 1}});
    game.playFrames();
    loot.OpenCase();
    EXPECT_EQ(boxes(), 1);
    EXPECT_EQ(count(), "1");
    EXPECT_FALSE(locked());
}

TEST_F(CaseTest, APrizeShowsItsWindowAndACountedOneStartsFromNothing) {
    // A counted prize is added to what is held, 250 + 5000 = 5250, and stops at INT_MAX instead of
    // wrapping. One that is not counted stores the text "case" under its key.
    const struct {
        TestPrize prize;
        std::optional<int> held;
        Store::Value after;
    } cases[] = {
        {{"cash", true, 5000, 1}, 250, 5250},
        {{"cash", true, 5000, 1}, {}, 5000},
        {{"cash", true, 5000, 1}, INT_MAX, INT_MAX},
        {{"UNIQUE_chevrolette_pickup_ny2025", false, 0, 1}, {}, std::string("case")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prize.key);
        store.eraseAll();
        store.set(keys::winterBoxes, 2);
        if (c.held) store.setInt(c.prize.key, *c.held);
        Case& loot = addCase({c.prize});
        game.playFrames();
        loot.OpenCase();
        EXPECT_TRUE(loot._prizeWindow[0]->activeSelf());
        // Ends the test on failure, since the next line dereferences the result.
        ASSERT_NE(store.find(c.prize.key), nullptr);
        EXPECT_EQ(*store.find(c.prize.key), c.after);
        EXPECT_EQ(boxes(), 1);
        EXPECT_FALSE(locked());
        EXPECT_THAT(game.logged(), testing::Contains(testing::HasSubstr("You won: " + c.prize.key)));
        loot.object().destroy();
    }
}

TEST_F(CaseTest, ACaseThatCanWinNothingStaysShut) {
    // An empty list and a list whose weights are all zero both leave nothing to draw. The box must
    // not be spent then, so the count stays at 3.
    for (const std::vector<TestPrize>& prizes :
         {std::vector<TestPrize>{},
          std::vector<TestPrize>{{"cash", true, 5000, 0}, {"fuel_count", true, 5, 0}}}) {
        store.set(keys::winterBoxes, 3);
        Case& loot = addCase(prizes);
        game.playFrames();
        loot.OpenCase();
        EXPECT_EQ(boxes(), 3);
        EXPECT_FALSE(store.has("cash"));
        loot.object().destroy();
    }
}

}  // namespace
}  // namespace cs
