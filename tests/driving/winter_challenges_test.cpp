/*
 * Runs the winter events on simulated time and checks the prizes in the store, the result labels
 * and the notice shown. In the distance challenge a car is moved by its pose, one component
 * measures it and another pays by that measurement. The survivals get direct trigger calls in
 * place of collisions and pay by a stopwatch that runs as the game plays. Every table case builds
 * a new game, so prizes and records don't carry over.
 */
#include "driving/events/winter_challenges.h"

#include "common/tags.h"
#include "platform/physics/collider.h"
#include "platform/store/store.h"
#include "support/race_game.h"

namespace cs {
namespace {

/// What a store holds after a prize, from nothing.
struct Prize {
    int boxes, bags, cash;
};

// Compares all three balances, so a prize paid on top of the expected one fails as well.
void expectPrize(Store& store, const Prize& prize) {
    EXPECT_EQ(store.get(keys::winterBoxes), prize.boxes);
    EXPECT_EQ(store.get(keys::candyBags), prize.bags);
    EXPECT_EQ(store.get(keys::cash), prize.cash);
}

// Fits any component with these three fields, which here are the distance prizes and both
// survivals.
template <class Result>
void wireResult(RaceGame& game, Result& result) {
    result._seconds = game.label();
    result._record = game.label();
    result._result = game.panel();
}

void wireNotices(RaceGame& game, WinterNotices& notices) {
    notices._1stplace = game.panel();
    notices._2ndplace = game.panel();
    notices._3rdplace = game.panel();
    notices._otherplace = game.panel();
}

/// The index of the one notice shown, or -1 for none.
int noticeShown(const WinterNotices& notices) {
    const Ref<Object> all[] = {notices._1stplace, notices._2ndplace, notices._3rdplace, notices._otherplace};
    int shown = -1;
    for (int i = 0; i < 4; ++i) {
        // A second active notice turns the answer into 99, which matches no expected index, so
        // showing two at once fails.
        if (all[i]->active()) shown = shown == -1 ? i : 99;
    }
    return shown;
}

TEST(DistanceChallenge, PaysByTheDistanceMeasuredLastAt65Seconds) {
    // The thresholds are 1750, 1500 and 1250 whole metres. 1749.4 rounds to 1749 and misses the
    // first prize, while 1250.5 rounds to 1250 and still earns the third.
    const struct {
        float metres;
        int notice;
        Prize prize;
    } cases[] = {{1750, 0, {1, 0, 0}},    {1749.4f, 1, {0, 5, 0}}, {1500, 1, {0, 5, 0}},
                 {1250.5f, 2, {0, 2, 0}}, {1249, 3, {0, 0, 2500}}, {0, 3, {0, 0, 2500}}};
    for (const auto& [metres, notice, prize] : cases) {
        SCOPED_TRACE(metres);
        RaceGame game;
        Object& start = game.scene().create("start");
        auto& measure = start.add<CheckDistance>();
        measure._text = game.label();
        Object& car = game.scene().create("car");
        car.tag = tags::playerCar;
        auto& prizes = game.scene().create("prizes").add<DistancePrizes>();
        prizes._script = measure;
        wireResult(game, prizes);
        wireNotices(game, prizes);

        game.play(3.5);
        car.setPose({{0, 0, metres}});
        // 3.5 + 61 is 64.5 s, just before the payment; the further second below passes 65.
        game.play(61);
        EXPECT_FALSE(prizes._result->active());
        game.play(1);
        EXPECT_TRUE(prizes._result->active());
        EXPECT_EQ(noticeShown(prizes), notice);
        expectPrize(game.store(), prize);
        EXPECT_EQ(prizes._seconds->text(), std::to_string(measure.roundedDistance));
        // The measuring goes on, and pays nothing more.
        car.setPose({{0, 0, 5000}});
        game.play(10);
        EXPECT_EQ(measure.roundedDistance, 5000);
        // 5000 m is worth a box, so a second payment would change these balances.
        expectPrize(game.store(), prize);
    }
}

// The first game has no car at all: the distance stays at the bottom and the prize is still paid.
// The second has a car but no prizes, and looks at the rounding alone.
TEST(DistanceChallenge, RoundsHalvesToEvenAndWithNoCarPaysTheBottomPrize) {
    RaceGame game;
    game.scene().create("start").add<CheckDistance>()._text = game.label();
    auto& prizes = game.scene().create("prizes").add<DistancePrizes>();
    prizes._script = game.scene().find<CheckDistance>();
    wireResult(game, prizes);
    wireNotices(game, prizes);
    game.play(66);
    // One error for the whole 66 s, so the absent car is not reported again on each measurement.
    EXPECT_EQ(game.takeErrors().size(), 1u);
    expectPrize(game.store(), {0, 0, 2500});
    EXPECT_EQ(noticeShown(prizes), 3);

    RaceGame rounding;
    Object& car = rounding.scene().create("car");
    car.tag = tags::playerCar;
    auto& measure = rounding.scene().create("start").add<CheckDistance>();
    measure._text = rounding.label();
    rounding.play(3.5);
    // Each distance is an exact half that a float holds without error, so the tie rule decides:
    // 2.5 goes down to 2, but 3.5 and 1249.5 go up to 4 and 1250.
    for (const auto& [metres, rounded] : {std::pair{2.5f, 2}, {3.5f, 4}, {1249.5f, 1250}}) {
        car.setPose({{0, 0, metres}});
        // Gives the measuring time to pick up the new pose before it is read.
        rounding.play(1);
        EXPECT_EQ(measure.roundedDistance, rounded) << metres;
    }
}

// A game with one car to be rammed, a stopwatch and two colliders to hit it with. Call add()
// before hit(), because add() also sets the tags that tell a ram from a harmless bump.
struct Survival : RaceGame {
    template <class Health>
    Health& add() {
        auto& watch = scene().create("stopwatch").add<TimeAttackCounting>();
        watch._txt = label();
        Object& car = scene().create("car");
        auto& health = car.add<Health>();
        health._script = watch;
        health._hp_text = label();
        wireResult(*this, health);
        rammer.tag = tags::rammer;
        bystander.tag = tags::playerCar;
        return health;
    }

    void hit(Component& health, Collider& by, int times = 1) {
        for (int i = 0; i < times; ++i) health.onTriggerEnter(by);
    }

    // Members are built in the order declared, so both objects must stay above the colliders that
    // are added to them.
    Object& rammer = scene().create("rammer");
    Object& bystander = scene().create("bystander");
    Collider& ram = rammer.add<Collider>(Collider::Box{{2, 1, 4}});
    Collider& bump = bystander.add<Collider>(Collider::Box{{2, 1, 4}});
};

TEST(WinterSurvival, TenRamsEndTheRunAndPayByTheStopwatch) {
    // With the first second counted at 5 s, the result is the whole seconds played less 4: 33.5
    // gives 29 and 34.5 gives 30. The prizes change at 30 and 120, and the cases sit on both sides
    // of each.
    const struct {
        double seconds;  ///< Played; the first second is counted 5 s after the start.
        int result, notice;
        Prize prize;
    } cases[] = {{4, 0, 3, {0, 0, 2500}},  {33.5, 29, 3, {0, 0, 2500}}, {34.5, 30, 2, {0, 2, 0}},
                 {64.5, 60, 1, {0, 5, 0}}, {123.5, 119, 1, {0, 5, 0}},  {124.5, 120, 0, {1, 0, 0}}};
    for (const auto& [seconds, result, notice, prize] : cases) {
        SCOPED_TRACE(result);
        Survival game;
        auto& health = game.add<TriggerHPDerby>();
        wireNotices(game, health);
        game.play(seconds);
        // The three bumps must cost nothing: nine rams then leave 1 of 10, and the tenth ends the
        // run.
        game.hit(health, game.bump, 3);
        game.hit(health, game.ram, 9);
        EXPECT_EQ(health._hp_text->text(), "1");
        EXPECT_FALSE(health._result->active());
        game.hit(health, game.ram);
        EXPECT_TRUE(health._result->active());
        EXPECT_EQ(health._seconds->text(), std::to_string(result));
        EXPECT_EQ(noticeShown(health), notice);
        expectPrize(game.store(), prize);

        // The clock has stopped, and further rams change nothing.
        game.play(10);
        game.hit(health, game.ram, 5);
        EXPECT_EQ(health._script->_int_timer, result);
        EXPECT_EQ(health._hp_text->text(), "0");
        expectPrize(game.store(), prize);
        // The store began without a record, so any result above zero becomes the record.
        EXPECT_EQ(game.store().get(keys::derbyRecord), result);
    }
}

// Both survivals read and write derbyRecord. The police run lasts 35 s, under the stored 50, and
// leaves it alone; the derby run lasts 55 s and replaces it. The police component is given no
// notices, yet still pays its two bags.
TEST(WinterSurvival, BothSurvivalsShareTheRecordAndOnlyTheDerbyShowsNotices) {
    Survival game;
    game.store().set(keys::derbyRecord, 50);
    auto& police = game.add<PoliceChasingTrigger>();
    game.play(39.5);
    game.hit(police, game.ram, 10);
    EXPECT_EQ(police._seconds->text(), "35");
    EXPECT_EQ(police._record->text(), "50");
    EXPECT_EQ(game.store().get(keys::derbyRecord), 50);
    expectPrize(game.store(), {0, 2, 0});

    Survival derby;
    derby.store().set(keys::derbyRecord, 50);
    auto& health = derby.add<TriggerHPDerby>();
    wireNotices(derby, health);
    // One ram is enough from here, instead of ten.
    health._health = 1;
    derby.play(59.5);
    derby.hit(health, derby.ram);
    EXPECT_EQ(health._record->text(), "55");
    EXPECT_EQ(derby.store().get(keys::derbyRecord), 55);
    EXPECT_EQ(noticeShown(health), 2);
}

TEST(DerbySpawner, SendsACarAt10SecondsAndEvery15WithNoLimit) {
    RaceGame game;
    // The original has the same name as its copies, so it is made inactive to keep it out of the
    // count below.
    Object& original = game.scene().instantiate({"enemy", [](Object&) {}});
    original.setActive(false);
    auto& spawner = game.scene().create("spawner").add<SpawnEnemyDerby>();
    spawner._original = original;
    spawner._spawner = game.scene().create("gate", {{5, 0, 7}});
    const auto enemies = [&] {
        return game.scene()
            .findObjects([](const Object& o) { return o.name == "enemy" && o.active(); })
            .size();
    };
    game.play(9.9);
    EXPECT_EQ(enemies(), 0u);
    game.play(0.2);
    EXPECT_EQ(enemies(), 1u);
    game.play(15);
    EXPECT_EQ(enemies(), 2u);
    // 600 s hold 40 intervals of 15 s, which added to the 2 cars already sent make 42. None is
    // removed, so a cap on live enemies would show here.
    game.play(15 * 40);
    EXPECT_EQ(enemies(), 42u);
}

}  // namespace
}  // namespace cs
