/*
 * Checks the Halloween event: buying with candy, picking candy up, the colour display, the prize
 * and the car horns. Shop and candy tests work through the store, where counts, fuel and ownership
 * are kept, and note each message template that gets built. Objects that need their references
 * from the start are assembled while inactive and then switched on. The horn tests use the
 * loopback audio output and look for frames whose mixed samples are not silent.
 */
#include <climits>

#include "common/keys.h"
#include "common/tags.h"
#include "driving/events/candy_shop.h"
#include "driving/events/horns.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"
#include "support/test_game.h"

namespace cs {
namespace {

// The test framework makes a new fixture for each test, so the store and the messages are shared
// only by the rows within one test. Those loops therefore clear both themselves where a row
// depends on them.
struct Halloween : TestGame, testing::Test {
    Template message(const std::string& name) {
        // Building the template appends its name to the list, so a test can tell which message was
        // shown and how often. The lambda keeps a pointer to the fixture and must not outlive it.
        return {name, [this, name](Object&) { messages.push_back(name); }};
    }

    CandyShop& addShop() {
        Object& holder = scene().create("shop");
        // Kept inactive until every reference is set, because the shop reads its labels and offers
        // when it comes to life.
        holder.setActive(false);
        auto& shop = holder.add<CandyShop>();
        shop.candy_red = holder.addChild("red").add<Text>();
        shop.candy_purple = holder.addChild("purple").add<Text>();
        shop.candy_lime = holder.addChild("lime").add<Text>();
        shop._stock_hotRod = holder.addChild("stock");
        shop._tune1_hotRod = holder.addChild("tune1");
        shop._tune2_hotRod = holder.addChild("tune2");
        shop._Accept = message("accept");
        shop._Declined = message("declined");
        shop._Full = message("full");
        shop._CarIsOpened = message("opened");
        holder.setActive(true);
        return shop;
    }

    Collider& collider(std::string_view tag) {
        Object& object = scene().create("visitor");
        object.tag = tag;
        return object.add<Collider>(Collider::Sphere{1});
    }

    // This member hides the base's function of the same name. The base is constructed before the
    // members, so the call is valid here.
    Store& store = TestGame::store();
    std::vector<std::string> messages;
};

TEST_F(Halloween, TheShopTradesCandyAndShowsTheCountsAfterEachPurchase) {
    using Buy = void (CandyShop::*)();
    // A sale takes the price and leaves the rest: 7 red less 5 gives 2, and 30 lime less 25 gives
    // 5. A refused one changes nothing. The full tank is reported even with no lime at all, so
    // fuel is checked before candy. The row with INT_MIN guards against subtracting the price
    // first, which would overflow.
    const struct {
        const char* name;
        // A pointer to the shop's method, so that one loop can run every kind of purchase.
        Buy buy;
        int red, purple, lime, fuel;
        const char* owned;  ///< A car's key that is there beforehand.
        const char* message;
        int redAfter, purpleAfter, limeAfter, cashAfter, fuelAfter;
        const char* ownedAfter;
        // An owned hot rod gives level 1 although no level was stored, since the ownership key
        // alone is enough to tell it.
        int levelAfter;
    } cases[] = {
        {"four red", &CandyShop::_Buy_from_5_red_10000_money, 4, 0, 0, 0, nullptr, "declined", 4, 0, 0, 0, 0,
         nullptr, 0},
        {"five red", &CandyShop::_Buy_from_5_red_10000_money, 7, 0, 0, 0, nullptr, "accept", 2, 0, 0, 10000,
         0, nullptr, 0},
        {"three purple", &CandyShop::_Buy_from_3_purple_12500_money, 0, 3, 0, 0, nullptr, "accept", 0, 0, 0,
         12500, 0, nullptr, 0},
        {"a full tank", &CandyShop::_Buy_from_2_lime_10_fuel, 0, 0, 0, 10, nullptr, "full", 0, 0, 0, 0, 10,
         nullptr, 0},
        {"one lime", &CandyShop::_Buy_from_2_lime_10_fuel, 0, 0, 1, 9, nullptr, "declined", 0, 0, 1, 0, 9,
         nullptr, 0},
        {"a refill", &CandyShop::_Buy_from_2_lime_10_fuel, 0, 0, 3, 2, nullptr, "accept", 0, 0, 1, 0, 10,
         nullptr, 0},
        {"the hot rod", &CandyShop::_Buy_Hot_Rod_stock, 10, 0, 0, 0, nullptr, "accept", 0, 0, 0, 0, 0,
         "hotrodstock_stock_was_bought", 1},
        {"the hot rod owned", &CandyShop::_Buy_Hot_Rod_stock, 40, 0, 0, 0, "hotrodstock_stock_was_bought",
         "opened", 40, 0, 0, 0, 0, nullptr, 1},
        {"tune1 short", &CandyShop::_Buy_Hot_Rod_tune1, 0, 14, 0, 0, nullptr, "declined", 0, 14, 0, 0, 0,
         nullptr, 0},
        {"tune1", &CandyShop::_Buy_Hot_Rod_tune1, 0, 15, 0, 0, nullptr, "accept", 0, 0, 0, 0, 0,
         "hotrod1_tune1_was_bought", 2},
        {"tune2", &CandyShop::_Buy_Hot_Rod_tune2, 0, 0, 30, 0, nullptr, "accept", 0, 0, 5, 0, 0,
         "hotrod2_tune2_was_bought", 3},
        {"the supercar short", &CandyShop::_Buy_Lamborgini_Egoista, 0, 0, 74, 0, nullptr, "declined", 0, 0,
         74, 0, 0, nullptr, 0},
        {"the supercar", &CandyShop::_Buy_Lamborgini_Egoista, 0, 0, 75, 0, nullptr, "accept", 0, 0, 0, 0, 0,
         "lamborginiegoistaHalloween_was_bought", 0},
        {"less than nothing", &CandyShop::_Buy_Hot_Rod_stock, INT_MIN, 0, 0, 0, nullptr, "declined", INT_MIN,
         0, 0, 0, 0, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one store, so keys bought in an earlier row would otherwise make the car
        // count as owned in a later one.
        store.eraseAll();
        messages.clear();
        store.set(keys::fuel, c.fuel);
        if (c.owned) store.setString(c.owned, "from halloween 2024!");
        CandyShop& shop = addShop();
        // Candy picked up after the panel opened counts too.
        store.set(keys::candy[0], c.red);
        store.set(keys::candy[1], c.purple);
        store.set(keys::candy[2], c.lime);

        (shop.*c.buy)();
        // The list must hold exactly this one message, so a second message or a missing one fails
        // too.
        EXPECT_THAT(messages, testing::ElementsAre(c.message));
        EXPECT_EQ(store.get(keys::candy[0]), c.redAfter);
        EXPECT_EQ(store.get(keys::candy[1]), c.purpleAfter);
        EXPECT_EQ(store.get(keys::candy[2]), c.limeAfter);
        EXPECT_EQ(store.get(keys::cash), c.cashAfter);
        EXPECT_EQ(store.get(keys::fuel), c.fuelAfter);
        EXPECT_EQ(store.get(keys::hotRodLevel), c.levelAfter);
        if (c.ownedAfter) {
            EXPECT_EQ(store.getString(c.ownedAfter), "from halloween 2024!");
        }
        // The counts on show are the new ones.
        EXPECT_EQ(shop.candy_red->label(), std::to_string(c.redAfter));
        EXPECT_EQ(shop.candy_purple->label(), std::to_string(c.purpleAfter));
        EXPECT_EQ(shop.candy_lime->label(), std::to_string(c.limeAfter));
        shop.object().destroy();
        // The old shop is gone before the next row builds its own.
        playFrames();
    }
}

TEST_F(Halloween, TheShopOffersTheHotRodsNextLevel) {
    const struct {
        // Empty means that no level is stored, which is not the same as a stored 0.
        std::optional<int> stored;
        int owned;  ///< How many of the hot rod's levels have their ownership key.
        // There are three offers, numbered 0 to 2, so level 3 still shows offer 2. A level outside
        // 0 to 3 is replaced by the number of levels owned: 9 with one owned becomes 1. A stored 0
        // gives way to the ownership keys as well, so 0 with three owned becomes 3.
        int shown, storedAfter;
    } cases[] = {{{}, 0, 0, 0},
                 {0, 0, 0, 0},
                 {1, 1, 1, 1},
                 {2, 2, 2, 2},
                 {3, 3, 2, 3},
                 {5, 0, 0, 0},
                 {-1, 0, 0, 0},
                 // A restore brings back the ownership keys and not the level: they tell it.
                 {{}, 1, 1, 1},
                 {{}, 2, 2, 2},
                 {0, 3, 2, 3},
                 {9, 1, 1, 1},
                 // A stored level holds, whatever is owned.
                 {1, 3, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored.value_or(INT_MIN) << " with " << c.owned << " owned");
        store.eraseAll();
        if (c.stored) store.set(keys::hotRodLevel, *c.stored);
        // Ownership keys are filled from the lowest level up, so 2 owned means the first two keys.
        for (int level = 0; level < c.owned; ++level)
            store.set(keys::hotRodOwned[static_cast<std::size_t>(level)],
                      std::string(CandyShop::ownedMarker));
        CandyShop& shop = addShop();
        const Ref<Object> offers[] = {shop._stock_hotRod, shop._tune1_hotRod, shop._tune2_hotRod};
        // Looks at each offer's own switch, and exactly one of the three may be on.
        for (int offer = 0; offer < 3; ++offer) EXPECT_EQ(offers[offer]->activeSelf(), offer == c.shown);
        EXPECT_EQ(store.get(keys::hotRodLevel), c.storedAfter);
        // A missing level also reads as 0, so only this check shows that the shop wrote the level
        // down.
        EXPECT_TRUE(store.has(keys::hotRodLevel.name));
        shop.object().destroy();
        playFrames();
    }
}

TEST_F(Halloween, AfterTune2ItsOfferStaysAndSaysTheCarIsOwned) {
    // 60 lime would pay for tune2 twice. The first purchase leaves 60 - 25 = 35, and the second
    // must take nothing.
    store.set(keys::candy[2], 60);
    store.set(keys::hotRodLevel, 2);
    CandyShop& shop = addShop();
    shop._Buy_Hot_Rod_tune2();
    shop._Buy_Hot_Rod_tune2();
    EXPECT_THAT(messages, testing::ElementsAre("accept", "opened"));
    EXPECT_EQ(store.get(keys::candy[2]), 35);
    EXPECT_TRUE(shop._tune2_hotRod->activeSelf());
    EXPECT_FALSE(shop._stock_hotRod->activeSelf());
}

TEST_F(Halloween, ACandyIsPickedUpOnceAndOnlyByThePlayer) {
    // Colours outside 0 to 2, such as 7 and -1, count as red.
    const struct {
        int colour;
        StoreKey<int> key;
    } cases[] = {{0, keys::candy[0]},
                 {1, keys::candy[1]},
                 {2, keys::candy[2]},
                 {7, keys::candy[0]},
                 {-1, keys::candy[0]}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colour);
        store.eraseAll();
        messages.clear();
        store.set(c.key, 4);
        Object& candy = scene().create("candy");
        auto& fiend = candy.add<CandyFiend>();
        fiend._Vallet = static_cast<CoinType>(c.colour);
        fiend._red = fiend._purple = fiend._lime = candy;
        fiend._msg = message("picked");
        // The candy is destroyed during the test, after which the plain reference may not be used.
        // This one can still be asked whether the object exists.
        const Ref<Object> held = candy;

        // The rival's touch must neither count nor use the candy up, as the player still has to be
        // able to take it.
        fiend.onTriggerEnter(collider(tags::rival));
        EXPECT_EQ(store.get(c.key), 4);
        Collider& player = collider(tags::player);
        fiend.onTriggerEnter(player);
        // The second touch comes before any frame has played, when the candy may still be there
        // although it is already taken. It must not count again: 4 becomes 5, not 6. Both calls
        // have to come before the frame, since the component goes with its object.
        fiend.onTriggerEnter(player);
        playFrames();
        EXPECT_EQ(store.get(c.key), 5);
        EXPECT_THAT(messages, testing::ElementsAre("picked"));
        EXPECT_FALSE(held);
    }
}

TEST_F(Halloween, TheColourDisplayShowsOneSweetAndThePrizeIsLimeCandy) {
    // The values 3 and -4 name no sweet and fall back to the red one at index 0.
    for (const auto& [colour, shown] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-4, 0}}) {
        SCOPED_TRACE(colour);
        Object& display = scene().create("display");
        // Inactive while it is wired, so that the display does not choose a sweet before it has
        // its three objects.
        display.setActive(false);
        auto& sweets = display.add<CandyCollectortripleSSS>();
        sweets._Vallet = static_cast<CoinType>(colour);
        sweets.red = display.addChild("red");
        sweets.purple = display.addChild("purple");
        sweets.lime = display.addChild("lime");
        display.setActive(true);
        playFrames();
        const Ref<Object> objects[] = {sweets.red, sweets.purple, sweets.lime};
        for (int index = 0; index < 3; ++index) EXPECT_EQ(objects[index]->activeSelf(), index == shown);
    }

    // The prize adds 10 to what is there, so 3 becomes 13, and does not replace it.
    store.set(keys::candy[2], 3);
    auto& prize = scene().create("prize").add<PrizeForEventModeHalloween>();
    prize._Prize();
    EXPECT_EQ(store.get(keys::candy[2]), 13);
}

/// Seconds, from the start, of each frame in which something was heard.
std::vector<double> hornsHeard(TestGame& game, double seconds) {
    std::vector<double> heard;
    // Whole frames only: a part of a frame left at the end of the given time is dropped.
    for (int frame = 0; frame < static_cast<int>(seconds / TestGame::frameLength); ++frame) {
        game.playFrames();
        // Mixing exactly one frame's length after each frame keeps the sound in step with the
        // game, so a frame's number gives the time of what is heard in it.
        const std::vector<float> mixed = game.engine().audio().mixLoopback(TestGame::frameLength);
        if (std::ranges::any_of(mixed, [](float sample) { return std::abs(sample) > 1e-3f; }))
            heard.push_back(frame * TestGame::frameLength);
    }
    return heard;
}

Asset<AudioClip> blip() {
    // 4410 samples for 0.1 seconds make 44100 a second. The constant 0.5 is far above the 0.001
    // that counts as heard.
    return makeAsset(AudioClip{.length = 0.1f, .render = [] { return std::vector<float>(4410, 0.5f); }});
}

TEST(Horns, TheYardsHornSoundsEveryThirtyToFiftyNineSeconds) {
    TestGame game({.audio = AudioOutput::Loopback});
    game.build([](Scene& scene) {
        scene.create("ears").add<AudioListener>();
        Object& car = scene.create("hot rod");
        auto& horn = car.add<BeepBeepVGolove>();
        // Both horns get the same clip, so it makes no difference to the test which one is played.
        horn.BeepBeep1 = horn.BeepBeep2 = blip();
        horn.src = car.add<AudioSource>();
    });
    // With at most 59 seconds between blasts, the fourth starts by 4 * 59 = 236 seconds, so 240
    // are enough for the four expected below.
    const std::vector<double> heard = hornsHeard(game, 240);
    ASSERT_FALSE(heard.empty());
    // The blasts, each some frames long: their starts are 30 to 59 seconds apart.
    std::vector<double> starts{heard.front()};
    for (std::size_t i = 1; i < heard.size(); ++i) {
        // A blast lasts about 0.1 seconds, so a silence of more than a second means that the next
        // frame heard begins a new one.
        if (heard[i] - heard[i - 1] > 1) starts.push_back(heard[i]);
    }
    EXPECT_GE(starts.size(), 4u);
    // The limits are 0.1 seconds wider than 30 and 59, because times are known only to the frame.
    EXPECT_GE(starts.front(), 29.9);
    EXPECT_LE(starts.front(), 59.1);
    for (std::size_t i = 1; i < starts.size(); ++i) {
        EXPECT_GE(starts[i] - starts[i - 1], 29.9);
        EXPECT_LE(starts[i] - starts[i - 1], 59.1);
    }
}

TEST(Horns, TheCutScenesHornSoundsEachTimeItIsSwitchedOn) {
    TestGame game({.audio = AudioOutput::Loopback});
    Ref<Object> shot;
    game.build([&](Scene& scene) {
        scene.create("ears").add<AudioListener>();
        shot = scene.create("shot");
        auto& horn = shot->add<BeepBeepInCutScene>();
        horn._beep_beep = blip();
        horn._beepBeep = scene.create("speaker").add<AudioSource>();
    });
    EXPECT_FALSE(hornsHeard(game, 0.5).empty());
    // The clip ended within the first half second, so silence here shows that the horn sounds once
    // and does not repeat.
    EXPECT_TRUE(hornsHeard(game, 0.5).empty());
    shot->setActive(false);
    // No frame plays between off and on, and the horn must still take this as being switched on
    // again.
    shot->setActive(true);
    EXPECT_FALSE(hornsHeard(game, 0.5).empty());
}

}  // namespace
}  // namespace cs
