/*
 * Checks the rules of duels and ranked races by putting values in the game's store, running the
 * rule components and reading back the store, panels and labels. The store is what links the
 * steps: a component reads ratings, scores and difficulty from it and writes its results there.
 * Trigger handlers are called directly with a tagged collider, so no car has to drive into a zone.
 * Each table row gets a fresh game, so that nothing carries over from one row to the next.
 */
#include "common/keys.h"
#include "common/tags.h"
#include "driving/ai/ai_chassis.h"
#include "driving/races/duel.h"
#include "driving/races/duel_start.h"
#include "driving/races/rival_class.h"
#include "driving/races/stakes.h"
#include "garage/progression/race_tally.h"
#include "support/race_game.h"

namespace cs {
namespace {

using testing::Contains;

Collider& tagged(TestGame& game, std::string_view tag) {
    // Placed 100 up, out of the way of objects near the origin, because the tests hand the
    // collider to the handlers themselves.
    Object& object = game.scene().create("collider", {{0, 100, 0}});
    object.tag = tag;
    return object.add<Collider>(Collider::Sphere{1});
}

TEST(RivalClass, OneChoiceReplacesAllOthersAndTheHumblestStoredCounts) {
    TestGame game;
    EXPECT_EQ(rivalClassOf(game.store()), CarClass::D);
    game.store().setString("Aclass", "");
    game.store().setString("Cclass", "");
    EXPECT_EQ(rivalClassOf(game.store()), CarClass::C);

    // C was the answer just before and the humblest class counts, so reading S now shows that the
    // A and C choices no longer do.
    game.scene().create("choice").add<selectcarclass>()._S();
    EXPECT_EQ(rivalClassOf(game.store()), CarClass::S);
    EXPECT_EQ(game.store().getString("Sclass"), "s selected");
}

TEST(RivalScoring, TicksTwiceEveryHalfSecondInAZoneAtSpeed) {
    // The count set on the component is 10, and the difficulty raises it to 13 or 16 points a
    // tick.
    const struct {
        const char* difficulty;
        int count;
    } cases[] = {{"none", 10}, {"_medium_mode", 13}, {"_hard_mode", 16}};
    for (const auto& [difficulty, count] : cases) {
        RaceGame game;
        game.store().setString(difficulty, "");
        // A score left from an earlier race, which must be back at 0 after the first frame.
        game.store().set(keys::rivalScore, 999);
        Object& car = game.scene().create("rival");
        makeAiDriven(car, 45);
        auto& scoring = car.add<driftEnemy>();
        scoring._text = game.label();
        scoring._count = 10;
        Collider& zone = tagged(game, tags::driftZone);
        const auto driveAt = [&](float mph, int frames) {
            for (int frame = 0; frame < frames; ++frame) {
                // The velocity is set again before every frame, so that drag or friction cannot
                // take the car across the speed limit under test.
                car.get<RigidBody>()->velocity = axis::forward * mph / mphPerMetrePerSecond;
                game.playFrames();
            }
            return game.store().get(keys::rivalScore);
        };

        EXPECT_EQ(driveAt(11, 1), 0);
        EXPECT_EQ(game.store().has(keys::easyMode), count == 10);
        scoring.onTriggerEnter(zone);
        // At medium difficulty the score goes 5 * 13 = 65, stays at 65 while the car does 9 mph,
        // rises to 7 * 13 = 91 and stays there once the zone is left.
        EXPECT_EQ(driveAt(11, 65), 5 * count);
        EXPECT_EQ(driveAt(9, 60), 5 * count);
        EXPECT_EQ(driveAt(11, 30), 7 * count);
        scoring.onTriggerExit(zone);
        EXPECT_EQ(driveAt(11, 60), 7 * count);
        EXPECT_EQ(scoring._text->text(), std::to_string(7 * count));
    }
}

TEST(DuelCountdown, BothChoosersGoByTheRating) {
    // The note changes at more ratings than the grade does: 199 and 200 share grade 1 but log
    // different notes. The rows sit on both sides of the limits, and a negative rating falls in
    // the lowest band.
    const struct {
        int rating;
        std::size_t grade;
        const char* note;
    } cases[] = {{-25, 0, "smert 1"}, {99, 0, "smert 1"},  {100, 1, "smert 2"}, {199, 1, "smert 2"},
                 {200, 1, "smert 3"}, {349, 1, "smert 3"}, {350, 2, "smert 4"}, {550, 3, "smert 5"},
                 {749, 3, "smert 5"}, {750, 3, "smert 6"}, {999, 3, "smert 6"}, {1000, 4, "smert 7"}};
    for (const auto& [rating, grade, note] : cases) {
        SCOPED_TRACE(rating);
        RaceGame game;
        game.store().set(keys::rating, rating);
        // Two separate sets of panels tell which of the two choosers switched a panel on.
        TimerPresets atStart, atOnce;
        game.build([&](Scene& scene) {
            for (Ref<Object>& preset : atStart) preset = game.panel();
            for (Ref<Object>& preset : atOnce) preset = game.panel();
            auto& start = scene.create("start").add<podgotovkarivals>();
            start._ANIMKA = game.panel();
            start._time = atStart;
            start.object().add<complication>()._Timer = atOnce;
        });
        // The start's own panel has to come on between 4.9 and 5.1 seconds, while the other
        // chooser's panel is already on before that.
        game.play(4.9);
        EXPECT_TRUE(atOnce[grade]->active());
        EXPECT_FALSE(atStart[grade]->active());
        game.play(0.2);
        for (std::size_t i = 0; i < atStart.size(); ++i) {
            EXPECT_EQ(atStart[i]->active(), i == grade);
            // A reference to a destroyed object reads as false, so the panels that were not chosen
            // must be gone and not just hidden.
            EXPECT_EQ(static_cast<bool>(atOnce[i]), i == grade);
        }
        EXPECT_THAT(game.logged(), Contains(note));
    }
}

TEST(DuelFinish, ATieWinsAndLaterPointsDoNotCount) {
    // Against a rival's 500, a score of 499 loses and a tie at 500 wins.
    for (const int score : {499, 500}) {
        RaceGame game;
        Ref<rivalfinish> judge;
        game.build([&](Scene& scene) {
            judge = scene.create("finish").add<rivalfinish>();
            judge->_finish = judge->_Results = game.panel();
            judge->_Win = game.panel();
            judge->_Lose = game.panel();
            judge->_1PLY = judge->_2PLY = game.label();
            judge->_1DEV = judge->_2DEV = game.label();
        });
        game.store().set(keys::driftScore, score);
        game.store().set(keys::rivalScore, 500);
        judge->onTriggerEnter(tagged(game, tags::player));
        // Raised after the finish line was crossed: the verdict and the 500 on the label must
        // still come from the scores at the crossing.
        game.store().set(keys::rivalScore, 600);
        game.play(2.1);
        EXPECT_EQ(judge->_Win->active(), score == 500);
        EXPECT_EQ(judge->_Lose->active(), score == 499);
        EXPECT_EQ(judge->_1DEV->text(), "500");
    }
}

TEST(RankedRace, StakeAndAwardFollowTheRatingAndOnlyItsTaskKeepsTheStreak) {
    // Up to 550 a race costs 25 and a win pays 75, so 10 becomes -15 and then 60. From 551 to 750
    // it is 30 and 60, and at 751 it is 75 and 100. The rating may drop below zero.
    const struct {
        int rating, afterStart, afterWin, task, streak;
    } cases[] = {{10, -15, 60, 0, 0},   {350, 325, 400, 1, 3}, {550, 525, 600, 2, 0},
                 {551, 521, 581, 1, 3}, {750, 720, 780, 1, 3}, {751, 676, 776, 1, 3}};
    for (const auto& [rating, afterStart, afterWin, task, streak] : cases) {
        SCOPED_TRACE(rating);
        TestGame game;
        game.store().set(keys::rating, rating);
        game.store().set(keys::thirdTask, task);
        game.store().set(keys::rankedStreak, 2);
        auto& ranked = game.scene().create("rules").add<rateSystem>();
        game.playFrames();
        EXPECT_EQ(game.store().get(keys::rating), afterStart);
        // The streak of 2 is cleared as soon as the race starts. After the win it reads 3 if the
        // task is 1, and stays 0 for the other tasks.
        EXPECT_EQ(game.store().get(keys::rankedStreak), 0);

        ranked._Plus_MMR();
        ranked.checking();
        EXPECT_EQ(game.store().get(keys::rating), afterWin);
        EXPECT_EQ(game.store().get(keys::rankedStreak), streak);
    }
}

TEST(Tally, ARaceIsLostUntilWonAndTheFifthAndNinthWinsMeetTheTask) {
    for (const int task : {0, 1}) {
        TestGame game;
        game.store().set(keys::thirdTask, task);
        for (int race = 1; race <= 9; ++race) {
            // Each race adds a new component to the same game, so the wins add up in the store
            // from 1 to 9.
            auto& tally = game.scene().create("rules").add<ratetherace>();
            game.playFrames();
            EXPECT_EQ(game.store().get(keys::losses), 1);
            tally._Win();
            EXPECT_EQ(game.store().get(keys::losses), 0);
            EXPECT_EQ(game.store().get(keys::wins), race);
            EXPECT_EQ(game.store().has(keys::fiveWinsReached), task == 0 && (race == 5 || race == 9)) << race;
            // Erased after each race, or the key set by the fifth win would still be there when
            // the sixth is checked.
            game.store().erase(keys::fiveWinsReached);
        }
    }
}

}  // namespace
}  // namespace cs
