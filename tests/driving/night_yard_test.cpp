/*
 * Checks three separate pieces of gameplay in a test engine: a yard with a countdown and a chain
 * of tasks, a panel of coloured wires, and an object that closes in on a player. The yard and wire
 * fixtures build their object switched off, fill in its references and only then switch it on. The
 * tests call the component's methods directly, let simulated time pass, and read the result from
 * active flags, texts and booleans.
 */
#include "driving/events/night_yard.h"

#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/test_game.h"

namespace cs {
namespace {

/// A level with every prompt, hint, arrow and collider that the controller switches.
struct NightYard : TestGame, testing::Test {
    // Both references point to things the scene owns. The order of these two members matters,
    // because root is initialised from level.
    RandomSpawnItemsInEvent& level;
    Object& root;

    // Base classes are built before members, so scene() is ready when setUp runs here. This is the
    // fixture's own function, not gtest's SetUp, which would come too late to bind a reference.
    NightYard() : level(setUp()), root(level.object()) {}

    RandomSpawnItemsInEvent& setUp() {
        Object& player = scene().create("player");
        // The object stays off until the last reference is set, so that nothing which runs on
        // activation meets an empty one.
        player.setActive(false);
        auto& yard = player.add<RandomSpawnItemsInEvent>();
        // Parts start hidden unless asked otherwise, so one that is found shown later was switched
        // on by the controller. The return type has to be written out: left to deduction, the
        // lambda would return an Object by value.
        const auto part = [&](const char* name, bool shown = false) -> Ref<Object> {
            Object& object = player.addChild(name);
            object.setActive(shown);
            return object;
        };
        // There is more than one spot of each kind, so that finding exactly one shown proves a
        // choice was made.
        for (int i = 0; i < 3; ++i) yard._fuel.push_back(part("fuel spot"));
        for (int i = 0; i < 4; ++i) yard._electricity.push_back(part("panel spot"));
        yard.time = player.addChild("time").add<Text>();
        yard._hotRod = part("monster");
        yard._LosePanel = part("lose");
        yard.Handfuel = part("hand");
        const auto box = [&](const char* name) -> Ref<Collider> {
            return player.addChild(name).add<Collider>(Collider::Box{{1, 1, 1}});
        };
        yard._crane_collider1 = box("crane");
        yard._crane_collider2 = box("crane");
        yard._crane_collider3 = box("crane");
        yard._crane_collider4 = box("crane");
        yard._guide_collider = box("book1");
        // The list holds the addresses of the fields, so one loop can give each field an object of
        // its own. The objects may share a name because the tests reach them through the fields.
        for (Ref<Object>* object :
             {&yard._guide_arrow,   &yard._fuel_arrow1,   &yard._fuel_arrow2,   &yard._fuel_arrow3,
              &yard._crane_arrow1,  &yard._crane_arrow2,  &yard._crane_arrow3,  &yard._crane_arrow4,
              &yard._crane_arrow11, &yard._crane_arrow21, &yard._crane_arrow31, &yard._crane_arrow41,
              &yard._key,           &yard._guide0,        &yard._guideStory,    &yard._button_get_fuel,
              &yard._wires,         &yard._keyGet,        &yard._wires_task,    &yard._fill_the_fuel,
              &yard._win,           &yard._guide2,        &yard._guide3,        &yard._guide4,
              &yard._guide5,        &yard._guide6,        &yard.Arrow_Car,      &yard._Dark})
            *object = part("part");
        // The one part that starts visible, which makes its being hidden after the steps a real
        // change.
        yard._guide1 = part("guide1", true);
        player.setActive(true);
        return yard;
    }

    std::string clock() const { return level.time->text(); }
    bool shown(const Ref<Object>& object) const { return object->activeSelf(); }
    int count(const std::vector<Ref<Object>>& spots) const {
        return static_cast<int>(
            std::ranges::count_if(spots, [](const Ref<Object>& spot) { return spot->activeSelf(); }));
    }
};

TEST_F(NightYard, StartsWithOneSpotOfEachAndTheGuideToRead) {
    playFrames();
    EXPECT_EQ(count(level._fuel), 1);
    EXPECT_EQ(count(level._electricity), 1);
    EXPECT_TRUE(level._guide_collider->enabled());
    EXPECT_FALSE(level._crane_collider1->enabled());
    // Five minutes are 300 seconds, the count at which the clock stops in the next test.
    EXPECT_EQ(clock(), "05:00");
}

TEST_F(NightYard, ClockCountsDownAndLetsTheMonsterOutAtTimeOut) {
    playFrames();
    // The extra 0.05 seconds put the clock safely past its 61st second: 300 - 61 = 239, which
    // reads 03:59.
    play(61.05);
    EXPECT_EQ(clock(), "03:59");
    EXPECT_FALSE(shown(level._hotRod));
    // This brings the total to 301.05 seconds, just beyond the end of the countdown.
    play(240);
    EXPECT_EQ(clock(), "00:00");
    EXPECT_TRUE(shown(level._hotRod));
    // The clock has stopped.
    play(5);
    // By now 306.05 seconds have been played, so a clock that still ran would have counted more
    // than 300.
    EXPECT_EQ(level.timeSinceLastIncrementInSeconds, 300);
}

TEST_F(NightYard, StepsCostTheirTimeOnceAndWinOnlyWithAllThreeFlags) {
    playFrames();
    // No flag has been earned yet, so the call must change nothing. The same call succeeds at the
    // end of the test.
    level._Win();
    EXPECT_FALSE(shown(level._Dark));
    const struct {
        // Lambdas without captures convert to plain function pointers, which lets each row carry
        // its own step.
        void (*step)(RandomSpawnItemsInEvent&);
        // A running total, not the price of the step: the six steps add 10, 10, 0, 10, 10 and 30
        // seconds, which makes 70.
        int elapsed;
    } steps[] = {{[](RandomSpawnItemsInEvent& yard) { yard._Get_Guide(); }, 10},
                 {[](RandomSpawnItemsInEvent& yard) { yard._Get_Fuel_Can(); }, 20},
                 {[](RandomSpawnItemsInEvent& yard) { yard._Get_Electricity(); }, 20},
                 {[](RandomSpawnItemsInEvent& yard) { yard._Fix_Wires(); }, 30},
                 {[](RandomSpawnItemsInEvent& yard) { yard._Fill_fuel(); }, 40},
                 {[](RandomSpawnItemsInEvent& yard) { yard._Get_Key(); }, 70}};
    for (const auto& c : steps) {
        c.step(level);
        c.step(level);  // A second press costs nothing.
        EXPECT_EQ(level.timeSinceLastIncrementInSeconds, c.elapsed);
    }
    // 300 - 70 = 230 seconds, or 3 minutes 50.
    EXPECT_EQ(clock(), "03:50");
    EXPECT_TRUE(shown(level._guide6));
    EXPECT_FALSE(shown(level._guide1));
    EXPECT_TRUE(level._isHasGotFuel && level._isFuelFilled && level._isKeyHasGot);
    EXPECT_FALSE(level._crane_collider1->enabled());  // Off again once the can is full.
    level._Win();
    EXPECT_TRUE(shown(level._Dark));
}

TEST_F(NightYard, FillingWaitsForTheCanInHand) {
    playFrames();
    // The wires are mended first, so that the can is the only thing missing when the filling is
    // refused.
    level._Fix_Wires();
    level._Fill_fuel();
    EXPECT_FALSE(level._isFuelFilled);
    level._Get_Fuel_Can();
    level._Fill_fuel();
    EXPECT_TRUE(level._isFuelFilled);
    EXPECT_TRUE(shown(level._key));
}

TEST_F(NightYard, LookingSwitchesOnlyTheMatchingPrompt) {
    playFrames();
    const struct {
        const char* name;
        // A pointer to a member names the field without an object, so a row can pair a name with
        // its prompt, and level.*prompt reads it later.
        Ref<Object> RandomSpawnItemsInEvent::*prompt;
    } table[] = {{"fuel", &RandomSpawnItemsInEvent::_button_get_fuel},
                 {"Shitok", &RandomSpawnItemsInEvent::_wires},
                 {"crane", &RandomSpawnItemsInEvent::_fill_the_fuel},
                 {"keyCAR", &RandomSpawnItemsInEvent::_keyGet},
                 {"book1", &RandomSpawnItemsInEvent::_guide0}};
    for (const auto& [name, prompt] : table) {
        level.lookAt(name);
        EXPECT_TRUE(shown(level.*prompt)) << name;
    }
    // Every prompt stays on together until something else is looked at.
    for (const auto& [name, prompt] : table) EXPECT_TRUE(shown(level.*prompt)) << name;
    // This name is not treated like the fence below: it leaves the shown prompts alone. The win
    // prompt stays off, as no flag has been earned in this test.
    level.lookAt("hot-rod stock");
    EXPECT_FALSE(shown(level._win));
    EXPECT_TRUE(shown(level._guide0));
    level.lookAt("fence");
    for (const auto& [name, prompt] : table) EXPECT_FALSE(shown(level.*prompt)) << name;
}

TEST_F(NightYard, AnEnemyEndsTheRunAndNothingPaysAfterwards) {
    playFrames();
    Object& ghost = scene().create("ghost");
    ghost.tag = "ENEMY";
    auto& touch = ghost.add<Collider>(Collider::Sphere{1});
    Object& fence = scene().create("fence");
    // The handler is called directly, so no physical contact is needed. The fence has the same
    // kind of collider as the ghost and lacks only the tag.
    level.onTriggerEnter(fence.add<Collider>(Collider::Sphere{1}));
    EXPECT_FALSE(shown(level._LosePanel));
    level.onTriggerEnter(touch);
    EXPECT_TRUE(shown(level._LosePanel));
    level._Get_Guide();
    // The same step costs 10 seconds in a run that is still going.
    EXPECT_EQ(level.timeSinceLastIncrementInSeconds, 0);
}

struct Wiring : TestGame, testing::Test {
    WireSettings& puzzle;

    Wiring() : puzzle(setUp()) {}

    WireSettings& setUp() {
        Object& panel = scene().create("panel");
        panel.setActive(false);
        auto& wires = panel.add<WireSettings>();
        for (Ref<Object>* part : {&wires._yellow_wire, &wires._blue_wire, &wires._pink_wire,
                                  &wires._checkmark_yellow, &wires._checkmark_blue, &wires._checkmark_pink}) {
            Object& child = panel.addChild("part");
            child.setActive(false);
            *part = child;
        }
        // The button's state is not set here, so the first assertion of the test shows that the
        // component itself locks it.
        wires._Fix = panel.addChild("fix").add<Button>();
        panel.setActive(true);
        // The frames are played inside setUp, so each test begins with the component already
        // started.
        playFrames();
        return wires;
    }
};

// Mending takes two calls in order: select a colour, then press the socket of that colour.
TEST_F(Wiring, FixOpensOnlyWhenEveryWireIsMended) {
    EXPECT_FALSE(puzzle._Fix->interactable);
    puzzle._Select_Yellow();
    EXPECT_TRUE(puzzle._checkmark_yellow->activeSelf());
    // A socket pressed without its colour shows its mark but mends nothing.
    puzzle._Check_Blue();
    EXPECT_TRUE(puzzle._checkmark_blue->activeSelf());
    EXPECT_FALSE(puzzle._isBlueFixed);
    EXPECT_FALSE(puzzle._blue_wire->activeSelf());
    puzzle._Check_Yellow();
    EXPECT_TRUE(puzzle._isYellowFixed && puzzle._yellow_wire->activeSelf());
    // Selecting hides every mark, a mended wire's too, but the wire stays.
    puzzle._Select_Blue();
    EXPECT_FALSE(puzzle._checkmark_yellow->activeSelf());
    EXPECT_TRUE(puzzle._yellow_wire->activeSelf());
    puzzle._Check_Blue();
    // Two of the three wires are mended at this point, which is not enough.
    EXPECT_FALSE(puzzle._Fix->interactable);
    puzzle._Select_Pink();
    puzzle._Check_Pink();
    EXPECT_TRUE(puzzle._Fix->interactable);
}

TEST_F(Wiring, LayoutsShowOneOfTheFirstFour) {
    Object& board = scene().create("board");
    board.setActive(false);
    auto& layouts = board.add<RandomWires>();
    // The fifth layout is there to be passed over: its index 4 must not come up.
    for (int i = 0; i < 5; ++i) layouts._types.emplace_back(board.addChild("layout"));
    std::array<int, 4> seen{};
    // Each activation picks again. If the four are equally likely, a given one is missed in all 40
    // rounds with a chance of 0.75 to the 40th power, about 1 in 100,000.
    for (int round = 0; round < 40; ++round) {
        board.setActive(true);
        int on = -1, count = 0;
        for (int i = 0; i < 5; ++i)
            if (layouts._types[static_cast<std::size_t>(i)]->activeSelf()) on = i, ++count;
        // This and the next check must stop the test on failure, because the value is then used as
        // an index: it is -1 when nothing is shown, and seen has room for 0 to 3 only.
        ASSERT_EQ(count, 1);
        ASSERT_LT(on, 4);
        ++seen[static_cast<std::size_t>(on)];
        board.setActive(false);
    }
    for (const int times : seen) EXPECT_GT(times, 0);
}

struct Chaser : TestGame, testing::Test {};

TEST_F(Chaser, TurnsAndComesStraightOnWithoutOvershooting) {
    Object& player = scene().create("player", {{0, 0, 10}});
    Object& ghost = scene().create("ghost");
    auto& chase = ghost.add<LookForPlayerWatsUp>();
    chase.player = player;
    chase._speed = 2;
    play(1);
    // One second at speed 2 covers 2 of the 10 units to the player.
    EXPECT_NEAR(ghost.position().z, 2, 0.1f);
    EXPECT_NEAR(ghost.position().x, 0, 1e-4f);
    // 0.9 allows the ghost to face up to about 26 degrees away from the player.
    EXPECT_GT((ghost.rotation() * axis::forward).z, 0.9f);
    play(10);
    // Ten more seconds would cover 20 units where 8 were left, so equal positions mean that it
    // stops exactly on the player.
    EXPECT_EQ(ghost.position(), player.position());
}

}  // namespace
}  // namespace cs
