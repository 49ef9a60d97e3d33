/*
 * Judges the driving tutorials by calling their handlers directly and reading which panel became
 * active. Scores go into the store and seconds into a stopwatch's counter before a car crosses,
 * since the verdict is given at the crossing. The controls tutorial needs no car: its counters are
 * called one after another until the finish panel shows.
 */
#include "driving/races/tutorials.h"

#include "common/keys.h"
#include "common/tags.h"
#include "platform/physics/collider.h"
#include "support/test_game.h"

namespace cs {
namespace {

struct School : TestGame {
    // Starts hidden, so a panel found active later was shown by the judge.
    Object& panel() {
        Object& panel = scene().create("panel");
        panel.setActive(false);
        return panel;
    }

    template <class Judge>
    Judge& judge() {
        auto& judge = scene().create("finish").add<Judge>();
        judge._win = panel();
        judge._lose = panel();
        return judge;
    }

    void cross(FinishLineTutorial& judge, std::string_view tag) {
        Object& car = scene().create("car");
        car.tag = tag;
        judge.onTriggerEnter(car.add<Collider>(Collider::Sphere{1}));
    }
};

TEST(Tutorials, AreJudgedOnTheirBoundariesAndOnlyForThePlayer) {
    // These values index judges[] below, so both must keep the same order.
    enum Kind { Solo, Rival, Time };
    // Passing takes more than 300 points, more points than the rival, or fewer than 30 seconds;
    // 300, 500 against 500, and 30 all fail. The columns a judge should ignore hold misleading
    // values, such as 99 seconds for a solo pass.
    const struct {
        Kind kind;
        int score, rival, seconds;
        bool passes;
    } cases[] = {{Solo, 300, 0, 0, false},  {Solo, 301, 900, 99, true}, {Rival, 500, 500, 0, false},
                 {Rival, 11, 10, 99, true}, {Time, 900, 0, 30, false},  {Time, 0, 900, 29, true}};

    for (const auto& [kind, score, rival, seconds, passes] : cases) {
        SCOPED_TRACE(fmt::format("{} against {} in {} s", score, rival, seconds));
        School game;
        game.store().set(keys::driftScore, score);
        game.store().set(keys::rivalScore, rival);
        auto& time = game.judge<TA_learning>();
        time._learn = game.scene().create("clock").add<TimeAttackCounting>();
        time._learn->_int_timer = seconds;
        FinishLineTutorial* judges[] = {&game.judge<Solo_learning>(), &game.judge<Rivals_learning>(), &time};
        FinishLineTutorial& judge = *judges[kind];

        // The rival crosses first, while both panels are hidden, so a verdict given for the wrong
        // car would show.
        game.cross(judge, tags::rival);
        EXPECT_FALSE(judge._win->active() || judge._lose->active());
        game.cross(judge, tags::player);
        EXPECT_EQ(judge._win->active(), passes);
        EXPECT_EQ(judge._lose->active(), !passes);
    }
}

TEST(ControlsTutorial, CountsEachControlOnceAndEndsWithTheSixth) {
    School game;
    auto& judge = game.scene().create("judge").add<Control_Learning>();
    judge._finish = game.panel();
    // Six presses match the number of controls, so a tutorial that counted presses instead of
    // different controls would already end here.
    for (int press = 0; press < 6; ++press) judge._Count_Gas();
    judge._Count_Brake();
    judge._Count_Handbrake();
    judge._Count_View();
    judge._Count_Left();
    EXPECT_FALSE(judge._finish->active());
    judge._Count_right();
    EXPECT_TRUE(judge._finish->active());
}

}  // namespace
}  // namespace cs
