/*
 * Checks the rules that end a race: the stopwatch and countdown, the verdict against a points or
 * time target, the cash paid, and what a rating does to the difficulty selector. Components are
 * wired by hand to blank labels and panels, then time is played or a panel is switched on, and the
 * labels, panels and store are read. Tables get a new game for each row, except the one for
 * time-attack records, where a row depends on the record left by the row before.
 */
#include <climits>

#include "common/keys.h"
#include "driving/races/difficulty.h"
#include "driving/races/solo_run.h"
#include "driving/races/time_attack.h"
#include "garage/progression/payouts.h"
#include "platform/ui/button.h"
#include "support/race_game.h"

namespace cs {
namespace {

using testing::Contains;

// The first count falls on the fifth second. After 4.9 + 0.2 + 604 = 609.1 seconds the clock has
// therefore counted 605, shown as 10:05; a remainder dropped at each count would leave it behind
// by then.
TEST(Stopwatch, CountsFromTheFifthSecondWithoutDriftUntilStopped) {
    RaceGame game;
    auto& watch = game.scene().create("clock").add<TimeAttackCounting>();
    watch._txt = game.label();

    game.play(4.9);
    EXPECT_EQ(watch._txt->text(), "untouched");
    game.play(0.2);
    EXPECT_EQ(watch._txt->text(), "0:01");
    game.play(604);
    EXPECT_EQ(watch._txt->text(), "10:05");

    watch._AAAAA();
    game.play(3);
    EXPECT_EQ(watch._int_timer, 605);
}

// A full 60 stays in the seconds: 61 less one reads "0 60", while 120 less one reads "1 59".
TEST(Countdown, IsHeldForTheStartAndRunsOutOnTheSecond) {
    const struct {
        int limit;
        const char* afterOneSecond;
    } cases[] = {{61, "0 60"}, {60, "0 59"}, {120, "1 59"}, {2, "0 1"}};

    for (const auto& [limit, afterOneSecond] : cases) {
        SCOPED_TRACE(limit);
        RaceGame game;
        Object& clock = game.panel();
        auto& countdown = clock.add<timeer>();
        // Held off until podgotovka, which is given this component as _time, lets it run after
        // five seconds.
        countdown.setEnabled(false);
        countdown.MIN = game.label();
        countdown.SEC = game.label();
        countdown._final = game.panel();
        countdown._lose = game.panel();
        countdown._dest_win = game.scene().create("finish");
        countdown.setLimit(limit);
        auto& start = clock.add<podgotovka>();
        start._ANIMKA = game.panel();
        start._time = countdown;
        clock.setActive(true);

        game.play(4.9);
        EXPECT_TRUE(start._ANIMKA->active());
        game.play(1.2);
        EXPECT_FALSE(start._ANIMKA->active());
        EXPECT_EQ(countdown.MIN->text() + ' ' + countdown.SEC->text(), afterOneSecond);

        // Brings the clock to limit + 4.9 seconds, a tenth before the end; the next step goes a
        // tenth past it. A limit of 61 gives 65.9 and 66.1.
        game.play(limit - 1.2);
        EXPECT_FALSE(countdown._lose->active());
        game.play(0.2);
        EXPECT_TRUE(countdown._lose->active() && countdown._final->active());
        EXPECT_FALSE(countdown._dest_win);
    }
}

// The base of 1000 points becomes 1500 on medium and 2250 on hard; without a known mode it stays
// as on easy. Hence 1499 loses on medium and 1500 wins.
TEST(SoloRun, ReachingTheShownTargetWinsAndOnePointLessLoses) {
    const struct {
        StoreFlag mode;
        int target;
    } cases[] = {
        {{"no mode"}, 1000}, {keys::easyMode, 1000}, {keys::mediumMode, 1500}, {keys::hardMode, 2250}};

    for (const auto& [mode, target] : cases) {
        for (const int score : {target - 1, target}) {
            SCOPED_TRACE(fmt::format("{} with {}", mode.name, score));
            RaceGame game;
            game.store().set(mode, "chosen");
            auto& shown = game.scene().create("target").add<ScreenAbsolute>();
            shown._DEV_Screen = game.label();
            auto& judge = game.panel().add<finishh>();
            judge._scoreDev = shown._scoreDev = 1000;
            for (Ref<Text>* label : {&judge._1PLY, &judge._1DEV, &judge._2PLY, &judge._2DEV})
                *label = game.label();
            judge._Win = game.panel();
            judge._Lose = game.panel();

            game.store().set(keys::driftScore, score);
            judge.object().setActive(true);
            // Raised after the judge is switched on: the verdict must rest on the score at that
            // moment, or the losing run would turn into a win.
            game.store().set(keys::driftScore, 99999);
            game.play(2.1);

            const bool won = score == target;
            EXPECT_EQ(shown._DEV_Screen->text(), std::to_string(target));
            EXPECT_EQ(judge._Win->active(), won);
            EXPECT_EQ(judge._Lose->active(), !won);
            EXPECT_EQ((won ? judge._2PLY : judge._1PLY)->text(), std::to_string(score));
            EXPECT_EQ((won ? judge._2DEV : judge._1DEV)->text(), std::to_string(target));
        }
    }
}

struct TimeAttackGame : RaceGame {
    TimeAttackCounting& stopwatchAt(int seconds) {
        auto& watch = panel().add<TimeAttackCounting>();
        watch._int_timer = seconds;
        return watch;
    }

    // Everything is wired before the panel is switched on, because that sets off the judging. The
    // record key is the same for every judge, so calls on one game compete for one record.
    FinishTACollider& finishIn(int seconds) {
        auto& judge = panel().add<FinishTACollider>();
        for (Ref<Text>* text : {&judge.Result, &judge.Record, &judge.mapResult, &judge.Result1,
                                &judge.Record1, &judge.mapResult1}) {
            *text = label();
        }
        judge._mapResult = 60;
        judge._RecordKeyMap = "record";
        judge._Win = panel();
        judge._Lose = panel();
        judge._tripleS = stopwatchAt(seconds);
        judge.object().setActive(true);
        return judge;
    }
};

// The target must be beaten outright: 60 against 60 loses, yet still becomes the first record. 59
// then wins and replaces it, and 75 loses and leaves 59 standing.
TEST(TimeAttack, MatchingTheTargetLosesAndTheBestTimeIsKept) {
    const struct {
        int seconds;
        bool wins;
        int record;
        const char* logged;
    } runs[] = {{60, false, 60, "New record created: 60"},
                {59, true, 59, "Record updated: 59"},
                {75, false, 59, "No record update. Current record: 59"}};

    TimeAttackGame game;
    for (const auto& [seconds, wins, record, logged] : runs) {
        const FinishTACollider& judge = game.finishIn(seconds);
        EXPECT_EQ(judge._Win->active(), wins);
        EXPECT_EQ(judge._Lose->active(), !wins);
        EXPECT_EQ(game.store().getInt("record"), record);
        EXPECT_EQ(judge.Result1->text() + ' ' + judge.Record->text(), fmt::format("{} {}", seconds, record));
        EXPECT_THAT(game.logged(), Contains(logged));
    }
}

TEST(TimeAttack, AZeroTimeIsNotJudgedAndADamagedRecordIsReplaced) {
    TimeAttackGame game;
    const FinishTACollider& judge = game.finishIn(0);
    EXPECT_FALSE(judge._Win->active() || judge._Lose->active() || game.store().has("record"));

    // A negative record would beat every real time, so it must not take part in the comparison; 70
    // replaces it although 70 misses the target of 60.
    game.store().setInt("record", -5);
    EXPECT_EQ(game.finishIn(70)._Record, 70);
}

// The limits are inclusive: up to 20 seconds pays 6500, up to 25 pays 5500, up to 35 pays 3000.
// From 36 nothing is paid and the label keeps its text.
TEST(TimeAttack, PrizeFollowsTheTime) {
    const struct {
        int seconds, prize;
    } cases[] = {{20, 6500}, {21, 5500}, {25, 5500}, {26, 3000}, {35, 3000}, {36, 0}};

    for (const auto& [seconds, prize] : cases) {
        TimeAttackGame game;
        game.store().set(keys::cash, 100);
        auto& payer = game.panel().add<GetmoneyTAmode>();
        payer._nothing = game.stopwatchAt(seconds);
        payer._Text_Of_Counted_Money = game.label();
        payer.object().setActive(true);
        EXPECT_EQ(game.store().get(keys::cash), 100 + prize) << seconds;
        EXPECT_EQ(payer._Text_Of_Counted_Money->text(), prize ? std::to_string(prize) : "untouched");
    }
}

// A rating below zero is paid like the lowest band. In the last row INT_MAX - 1 + 1750 would
// overflow, so the cash stops at INT_MAX.
TEST(RacePayout, AWinPaysByRatingAndCashSaturates) {
    const struct {
        int rating, before, after;
    } cases[] = {{-30, 0, 1750}, {99, 0, 1750},  {100, 0, 2500},  {200, 0, 3000},           {350, 0, 5500},
                 {550, 0, 6500}, {999, 0, 7500}, {1000, 7, 9507}, {0, INT_MAX - 1, INT_MAX}};

    for (const auto& [rating, before, after] : cases) {
        RaceGame game;
        game.store().set(keys::rating, rating);
        game.store().set(keys::cash, before);
        auto& payer = game.panel().add<getmoney>();
        payer._Text_Of_Counted_Money = game.label();
        payer.object().setActive(true);
        EXPECT_EQ(game.store().get(keys::cash), after) << rating;
    }
}

// Easy can be pressed up to 349 and medium up to 749, while hard is open at every rating tried.
// The marker can differ from the stored mode: easy at 350 marks medium and medium at 750 marks
// hard, while easy at 750 still marks easy.
TEST(DifficultySelector, RatingGatesTheButtonsAndTheMarkerButNotTheStoredMode) {
    const struct {
        int rating;
        StoreFlag stored;     ///< None: the selector stores easy.
        const char* buttons;  ///< Easy, medium, hard: x where it is on.
        const char* markers;
    } cases[] = {{349, keys::easyMode, "xxx", "x--"},
                 {350, keys::easyMode, "-xx", "-x-"},
                 {749, keys::mediumMode, "-xx", "-x-"},
                 {750, keys::mediumMode, "--x", "--x"},
                 {750, keys::easyMode, "--x", "x--"},
                 {0, keys::hardMode, "xxx", "--x"},
                 {0, {}, "xxx", "x--"},
                 {400, {}, "-xx", "-x-"}};

    for (const auto& [rating, given, buttons, markers] : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", given.name, rating));
        RaceGame game;
        game.store().set(keys::rating, rating);
        if (!given.name.empty()) game.store().set(given, "chosen");
        const StoreFlag stored = given.name.empty() ? keys::easyMode : given;
        auto& selector = game.scene().create("selector").add<SelectDifficulty>();
        // The names differ by an underscore only: selected_easy is the button, _selected_easy the
        // marker object.
        const std::array allButtons{&selector.selected_easy, &selector.selected_medium,
                                    &selector.selected_hard};
        const std::array allMarkers{&selector._selected_easy, &selector._selected_medium,
                                    &selector._selected_hard};
        for (Ref<Button>* button : allButtons) *button = game.panel().add<Button>();
        for (Ref<Object>* marker : allMarkers) *marker = game.panel();
        game.playFrames();

        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ((*allButtons[i])->interactable, buttons[i] == 'x') << i;
            EXPECT_EQ((*allMarkers[i])->active(), markers[i] == 'x') << i;
        }
        // Moving the marker writes nothing: a mode stored beforehand keeps its value, and only an
        // empty store gets the selector's own text.
        EXPECT_EQ(game.store().getString(stored.name), given.name.empty() ? "standart of farm" : "chosen");

        // Choosing hard must clear the other two flags, as each mode has a key of its own and two
        // could otherwise be set at once.
        selector.Select_Hard();
        EXPECT_FALSE(game.store().has(keys::easyMode) || game.store().has(keys::mediumMode));
        EXPECT_TRUE(selector._selected_hard->active());
    }
}

}  // namespace
}  // namespace cs
