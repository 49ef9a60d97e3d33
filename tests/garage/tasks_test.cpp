/*
 * Follows the garage tasks through the store, where three slots each hold the index of the task
 * drawn for them. A clock counts seconds and, after half an hour, draws again and forgets the
 * claims. Keepers record what happens in a run as flags or counts, checkers turn those into a
 * "done" key while the matching task is drawn, and a claim removes that key and pays by slot. Some
 * tests use the whole menu through FrontGame, while others put a single component into a bare game
 * to pin down its limits.
 */
#include "garage/progression/tasks.h"

#include "common/keys.h"
#include "driving/races/solo_run.h"
#include "garage/progression/task_keepers.h"
#include "platform/ui/text.h"
#include "support/front_game.h"
#include "support/ui_game.h"

namespace cs {
namespace {

// The position is the slot, and the stored value, 0 to 2, says which of its three tasks is drawn.
constexpr std::string_view slotKeys[] = {"Task1", "Task2", "Task3"};
// In the same order as the slot keys but numbered from 0, so "Task3" belongs with
// "task2type_completed".
constexpr std::string_view claimedFlags[] = {"task0type_completed", "task1type_completed",
                                             "task2type_completed"};

// Needs a scene that holds a TaskMNGR, such as the menu, since the result of the search is
// dereferenced unchecked.
TaskMNGR& tasksOf(FrontGame& game) {
    return *game.scene().find<TaskMNGR>();
}

std::string countdownOf(FrontGame& game) {
    return Ui::textOf(tasksOf(game)._timeText->object());
}

void expectADraw(const Store& store) {
    for (const std::string_view key : slotKeys) {
        // A failed ASSERT leaves this helper alone; the calling test carries on.
        ASSERT_TRUE(store.has(key)) << key;
        EXPECT_THAT(store.getInt(key), testing::AllOf(testing::Ge(0), testing::Lt(3))) << key;
    }
}

TEST(TaskClock, AFirstStartDrawsThreeTasksAndCountsDownHalfAnHour) {
    FrontGame game("menu");
    expectADraw(game.store());
    EXPECT_EQ(game.store().get(keys::taskSeconds), 0);
    EXPECT_EQ(countdownOf(game), "30:00");

    // The drawn panel of each slot, and nothing else, is shown.
    const TaskMNGR& tasks = tasksOf(game);
    // The three panel lists are separate members, so an array of pointers lets the slot number
    // choose one. The count is asserted before any panel is indexed.
    for (int slot = 0; slot < taskSlots; ++slot) {
        const List<Ref<Object>>& panels =
            *std::array{&tasks._panels1, &tasks._panels2, &tasks._panels3}[slot];
        ASSERT_EQ(panels.count(), 3);
        for (int index = 0; index < panels.count(); ++index)
            EXPECT_EQ(panels[index]->activeSelf(), game.store().getInt(slotKeys[slot]) == index);
    }
    game.play(1);
    EXPECT_EQ(countdownOf(game), "29:59");
    EXPECT_EQ(game.store().get(keys::taskSeconds), 1);
}

TEST(TaskClock, CarriesOnFromTheStoreAndDrawsAgainWhenTheIntervalIsOver) {
    // The interval is 1800 seconds. A stored 1798 shows 00:02 and ticks to 1799, while 1799 ticks
    // to 1800, which draws and starts again at 0. Values out of range are pulled in: -40 counts as
    // 0 and INT_MAX as 1799.
    const struct {
        int stored;
        const char* shown;
        bool drawsAtTheFirstTick;
        int afterTheFirstTick;
    } cases[] = {{0, "30:00", false, 1},
                 {1798, "00:02", false, 1799},
                 {1799, "00:01", true, 0},
                 {-40, "30:00", false, 1},
                 {INT_MAX, "00:01", true, 0}};

    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        FrontGame game("menu");
        game.store().setInt("Task1", 1);
        game.store().setInt("Task2", 1);
        game.store().setInt("Task3", 1);
        // With every slot claimed beforehand, a draw can be seen even if it happens to pick the
        // same tasks again.
        for (const std::string_view claimed : claimedFlags) game.store().setString(claimed, "yes");
        game.store().set(keys::taskSeconds, c.stored);
        // The constructor has already opened the menu once, with an empty save; entering it again
        // makes the clock read the values stored above.
        game.enter("menu");
        EXPECT_EQ(countdownOf(game), c.shown);
        EXPECT_TRUE(tasksOf(game)._completed3->activeSelf());

        // Long enough for one tick and too short for two, as the first case shows by going from 0
        // to 1.
        game.play(0.6);
        EXPECT_EQ(game.store().get(keys::taskSeconds), c.afterTheFirstTick);
        // A draw is told by the claims that it forgets.
        EXPECT_EQ(game.store().has(claimedFlags[2]), !c.drawsAtTheFirstTick);
        EXPECT_EQ(tasksOf(game)._completed3->activeSelf(), !c.drawsAtTheFirstTick);
        expectADraw(game.store());
        if (c.drawsAtTheFirstTick) {
            // It reads 00:00 on the tick that draws, and 29:59 on the next.
            EXPECT_EQ(countdownOf(game), "00:00");
            game.play(1);
            EXPECT_EQ(countdownOf(game), "29:59");
            EXPECT_THAT(game.logged(), testing::Contains("Новые задания ждут тебя!"));
        }
    }
}

TEST(TaskClock, AStoredDrawThatIsMissingOrOutsideItsListIsDrawnAgain) {
    // The draw is kept only if all three values are present and lie in 0..2; a single bad one
    // replaces the whole draw. Equal indices such as 2, 2, 2 are fine, because each slot has its
    // own list of tasks.
    const struct {
        std::optional<int> task1, task2, task3;
        bool kept;
    } cases[] = {
        {0, 1, 2, true},   {2, 2, 2, true},     {3, 1, 2, false},       {0, -1, 2, false},
        {0, 1, {}, false}, {{}, {}, {}, false}, {0, 1, INT_MIN, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            fmt::format("{} {} {}", c.task1.value_or(-99), c.task2.value_or(-99), c.task3.value_or(-99)));
        FrontGame game("menu");
        const std::pair<std::string_view, std::optional<int>> draws[] = {
            {slotKeys[0], c.task1}, {slotKeys[1], c.task2}, {slotKeys[2], c.task3}};
        // Missing values must be erased, since opening the menu the first time has already stored
        // a draw.
        for (const auto& [key, value] : draws)
            value ? game.store().setInt(key, *value) : game.store().erase(key);
        // This claim is the witness: it survives if the draw is kept and is gone if a new one was
        // made.
        game.store().setString(claimedFlags[0], "yes");
        game.enter("menu");
        EXPECT_EQ(game.store().has(claimedFlags[0]), c.kept);
        expectADraw(game.store());
        if (c.kept) {
            EXPECT_EQ(game.store().getInt("Task3"), *c.task3);
        }
    }
}

TEST(TaskClock, TheClockOfARaceDrawsFromTheTableAndKeepsItsCountWhenTheGameQuits) {
    TestGame game;
    game.store().set(keys::taskSeconds, 1798);
    // An index outside 0..2, with the other two slots missing, forces a draw at the start.
    game.store().setInt("Task1", 7);
    game.scene().create("clock").add<countTime>();
    game.playFrames();
    expectADraw(game.store());

    // Set after that first draw, so its disappearance can come only from the draw at the end of
    // the interval. Two ticks take 1798 to 1800, which restarts the count at 0.
    game.store().setString(claimedFlags[1], "yes");
    game.play(2.5);
    EXPECT_FALSE(game.store().has(claimedFlags[1]));
    EXPECT_EQ(game.store().get(keys::taskSeconds), 0);

    game.play(4);
    // The key is erased so that the 4 found afterwards must have been written during the shutdown,
    // from the count the clock itself holds.
    game.store().erase(keys::taskSeconds.name);
    game.engine().shutDown();
    EXPECT_EQ(game.store().get(keys::taskSeconds), 4);
}

TEST(TaskCheckers, EachTurnsItsConditionIntoItsTaskWhileThatIsDrawn) {
    // A count that is not marked is a flag.
    const struct {
        int slot, index;
        const char* condition;
        std::optional<int> count;
        const char* done;
        bool met;
    } cases[] = {
        {0, 0, "tsk_3adschecker", {}, "tsk_3ads", true},
        {0, 1, "tsk_3minfdchecker", {}, "tsk_3minfd", true},
        {0, 2, "_SOLO_PLAY_TIMES", 3, "tsk_3timesolo", true},
        {0, 2, "_SOLO_PLAY_TIMES", 2, "tsk_3timesolo", false},
        {1, 0, "tsk_10fuelchecker", {}, "tsk_10fuel", true},
        {1, 1, "tsk_35kscoretmchecker", {}, "tsk_35kscoretm", true},
        {1, 2, "tsk_port1100scoresolochecker", {}, "tsk_port1100scoresolo", true},
        {2, 0, "tsk_win5checker", {}, "tsk_win5", true},
        {2, 1, "_WINS_RANKED_WT_LOSES", 2, "tsk_3winwithoutloserank", true},
        {2, 1, "_WINS_RANKED_WT_LOSES", 1, "tsk_3winwithoutloserank", false},
        {2, 2, "_WINS_SOLO_WT_LOSES", 7, "tsk_7solowinwithoutloses", true},
        {2, 2, "_WINS_SOLO_WT_LOSES", 6, "tsk_7solowinwithoutloses", false},
    };
    for (const auto& c : cases) {
        for (const bool drawn : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}, drawn {}", c.condition, c.count.value_or(-1), drawn));
            TestGame game;
            // First gives every slot a valid index that differs from the one under test, for
            // example 0 when that is 2, so no slot is left without a draw.
            for (int slot = 0; slot < taskSlots; ++slot)
                game.store().setInt(slotKeys[slot], (c.index + 1) % 3);
            if (drawn) game.store().setInt(slotKeys[c.slot], c.index);
            c.count ? game.store().setInt(c.condition, *c.count) : game.store().setString(c.condition, "x");

            Object& menu = game.scene().create("menu");
            addTaskCheckers(menu);
            game.playFrames();
            // Success uses the condition up: a count returns to 0 and a flag is erased. Otherwise
            // it stays as it was, so two solo starts remain 2.
            const bool done = drawn && c.met;
            EXPECT_EQ(game.store().has(c.done), done);
            if (c.count) {
                EXPECT_EQ(game.store().getInt(c.condition), done ? 0 : *c.count);
            } else {
                EXPECT_EQ(game.store().has(c.condition), !done);
            }

            // A draw that changes later is read again.
            if (drawn) continue;
            game.store().setInt(slotKeys[c.slot], c.index);
            // The condition survived the first check, so once its task is drawn the same checkers
            // must find it without being added again.
            checkTasks(menu);
            EXPECT_EQ(game.store().has(c.done), c.met);
        }
    }
}

TEST(TaskCheckers, ANegativeCountOfSoloStartsIsSetRight) {
    TestGame game;
    game.store().setInt("Task1", 2);
    // A damaged count is raised to 0 and does not mark the task done.
    game.store().set(keys::soloStarts, -8);
    addTaskCheckers(game.scene().create("menu"));
    game.playFrames();
    EXPECT_EQ(game.store().get(keys::soloStarts), 0);
    EXPECT_FALSE(game.store().has(keys::threeSoloRunsTask));
}

TEST(TaskCheckers, TheMenuMarksATaskDoneAsSoonAsItIsMetOrDrawn) {
    FrontGame game("menu");
    game.store().setInt("Task1", 0);
    game.store().setString("tsk_3adschecker", "simple key for checking task");
    game.play(0.1);
    EXPECT_TRUE(game.store().has("tsk_3ads"));
    EXPECT_FALSE(game.store().has("tsk_3adschecker"));
    // The hint is visible while a finished task is unclaimed and goes away with the claim below.
    EXPECT_TRUE(game.shown("task-waiting"));

    game.press("tasks");
    game.press("claim-three_ads");
    // The reward of slot 0, paid into a new save: 2500 cash and one star.
    EXPECT_EQ(game.store().get(keys::cash), 2500);
    EXPECT_EQ(game.store().get(keys::driftStars), 1);
    EXPECT_TRUE(game.shown("claimed-easy"));
    EXPECT_FALSE(game.shown("task-waiting"));

    // A flag raised while another task was drawn waits for its own.
    game.store().setString("tsk_3minfdchecker", "key for task checking");
    game.play(0.1);
    EXPECT_FALSE(game.store().has("tsk_3minfd"));
    game.store().setInt("Task1", 1);
    game.play(0.1);
    EXPECT_TRUE(game.store().has("tsk_3minfd"));
}

TEST(TaskClaim, PaysBySlotOnceTheTaskIsDone) {
    // Slot 0 pays 2500 and 1 star, slot 1 pays 5000 and 2, slot 2 pays 10000 and 3, so 7 cash and
    // 5 stars become 5007 and 7. Sums that would overflow stop at INT_MAX. A slot outside 0..2
    // pays nothing, shows no message and leaves the done key in place.
    const struct {
        int difficult;
        bool done;
        int cash, stars;
        int cashAfter, starsAfter;
        const char *claimed, *message;
    } cases[] = {
        {2, true, 100, 4, 10100, 7, "task2type_completed", "accepted"},
        {0, true, 0, 0, 2500, 1, "task0type_completed", "accepted"},
        {1, true, 7, 5, 5007, 7, "task1type_completed", "accepted"},
        {1, true, INT_MAX - 10, INT_MAX, INT_MAX, INT_MAX, "task1type_completed", "accepted"},
        {2, false, 100, 4, 100, 4, nullptr, "declined"},
        {3, true, 100, 4, 100, 4, nullptr, nullptr},
        {-1, true, 100, 4, 100, 4, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.difficult, c.done));
        UiGame game;
        game.store().set(keys::cash, c.cash);
        game.store().set(keys::driftStars, c.stars);
        if (c.done) game.store().setString("tsk_win5", "completed task key");

        Object& panel = game.scene().create("panel");
        auto& claim = panel.add<Tasks>();
        claim.difficult = c.difficult;
        claim._Task = panel;
        // The same code serves every row, so the size of the reward can come only from difficult.
        claim._ppcode = "tsk_win5";
        claim._CompletedTask = {"accepted", [](Object&) {}};
        claim._NotCompletedTask = {"declined", [](Object&) {}};
        claim._button = game.place<Button>("claim", {}, {100, 100});
        game.playFrames();
        claim._CompleteTask();
        game.playFrames();

        const bool paid = c.claimed != nullptr;
        EXPECT_EQ(game.store().get(keys::cash), c.cashAfter);
        EXPECT_EQ(game.store().get(keys::driftStars), c.starsAfter);
        for (const std::string_view claimed : claimedFlags)
            EXPECT_EQ(game.store().has(claimed), paid && claimed == c.claimed);
        // Payment removes the done key, so one finished task cannot be paid for twice; a refused
        // claim leaves it.
        EXPECT_EQ(game.store().has("tsk_win5"), c.done && !paid);
        EXPECT_EQ(panel.activeSelf(), !paid);
        EXPECT_EQ(claim._button->interactable, !paid);
        for (const char* message : {"accepted", "declined"}) {
            const bool shown = c.message && std::string_view(message) == c.message;
            // Messages are recognised by the name of the object created from the template, and a
            // shown one must exist exactly once.
            EXPECT_EQ(
                game.scene().findObjects([&](const Object& object) { return object.name == message; }).size(),
                shown ? 1U : 0U);
        }
        if (!paid) continue;

        // The button stays locked until its panel is shown again.
        panel.setActive(true);
        game.playFrames();
        EXPECT_TRUE(claim._button->interactable);
    }
}

TEST(TaskKeepers, EachThreeMinutesInASceneRaiseTheirFlag) {
    TestGame game;
    game.scene().create("drive").add<threeminutesfd>();
    // The flag falls due between 178.5 and 179.5 seconds of play. After it is erased, the next
    // comes between 358.5 and 359.5, which shows that the keeper starts a new period instead of
    // stopping after one.
    game.play(178.5);
    EXPECT_FALSE(game.store().has(keys::threeMinutesDriven));
    game.play(1);
    EXPECT_TRUE(game.store().has(keys::threeMinutesDriven));

    game.store().erase(keys::threeMinutesDriven);
    game.play(179);
    EXPECT_FALSE(game.store().has(keys::threeMinutesDriven));
    game.play(1);
    EXPECT_TRUE(game.store().has(keys::threeMinutesDriven));
}

TEST(TaskKeepers, TheThirdSoloStartMarksItsTaskDoneWhateverIsDrawn) {
    // The count after the start decides: 2 becomes 3 and is done, -5 becomes -4 and is not.
    // INT_MAX stays where it is, and the expectation below avoids adding 1 to it.
    const struct {
        int before;
        bool done;
    } cases[] = {{0, false}, {1, false}, {2, true}, {40, true}, {-5, false}, {INT_MAX, true}};
    for (const auto& c : cases) {
        TestGame game;
        // Index 0 is a different task from the solo one, which has index 2, so the mark cannot
        // depend on the draw.
        game.store().setInt("Task1", 0);
        game.store().set(keys::soloStarts, c.before);
        game.scene().create("run").add<threetimessolo>();
        game.playFrames();
        EXPECT_EQ(game.store().get(keys::soloStarts), c.before == INT_MAX ? INT_MAX : c.before + 1);
        EXPECT_EQ(game.store().has(keys::threeSoloRunsTask), c.done) << c.before;
    }
}

TEST(TaskKeepers, ASoloWinExtendsTheStreakWhileItsTaskIsDrawnAndAnyOtherRunBreaksIt) {
    // A win takes 3 to 4 only while index 2 is drawn; with index 1 drawn, or without a win, the
    // streak ends at 0. A damaged -4 gives 0 even after a win, and INT_MAX does not overflow.
    const struct {
        int before, task3;
        bool won;
        int after;
    } cases[] = {{3, 2, true, 4},  {3, 2, false, 0}, {3, 1, true, 0},
                 {-4, 2, true, 0}, {6, 2, true, 7},  {INT_MAX, 2, true, INT_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", c.before, c.task3, c.won));
        TestGame game;
        game.store().setInt("Task3", c.task3);
        game.store().set(keys::soloStreak, c.before);
        auto& streak = game.scene().create("run").add<insolocanvas>();
        game.playFrames();
        if (c.won) {
            streak._Win_Solo();
            streak.checking();  // Once a race, however often it is called.
        }
        EXPECT_EQ(game.store().get(keys::soloStreak), c.after);
    }
}

TEST(TaskKeepers, APortScoreCountsOnlyWhileItsTaskIsDrawn) {
    // The limit of 1100 is inclusive. With another task drawn, or no draw stored, even 5000 does
    // not count.
    const struct {
        std::optional<int> task2;
        int score;
        bool met;
    } cases[] = {{2, 1100, true}, {2, 1099, false}, {1, 5000, false}, {{}, 5000, false}};
    for (const auto& c : cases) {
        TestGame game;
        if (c.task2) game.store().setInt("Task2", *c.task2);
        Object& judge = game.scene().create("finish");
        judge.setActive(false);
        auto& run = judge.add<finishh>();
        Object& result = game.scene().create("result");
        result.setActive(false);
        result.add<check11portsolo>().huescript = run;
        run._scorePLY = c.score;
        // The result is shown last, when the check already has its run and the score has been set;
        // the judge itself stays inactive throughout.
        result.setActive(true);
        game.playFrames();
        EXPECT_EQ(game.store().has(keys::portScoreReached), c.met) << c.score;
    }
}

}  // namespace
}  // namespace cs
