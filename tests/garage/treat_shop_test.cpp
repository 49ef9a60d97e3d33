/*
 * Tests the shop that swaps snowflakes, candies and mandarines for one another, for money, fuel or
 * a winter box, and that opens candy bags. The fixture wires a shop to the labels and panels of a
 * test game, whose store holds the counts. Each test writes starting counts, calls the shop's
 * methods directly and reads back the store and the display. No test plays a frame, so the shop
 * has to refresh what it shows within the call.
 */
#include "garage/progression/treat_shop.h"

#include "common/keys.h"
#include "platform/store/store.h"
#include "support/race_game.h"

namespace cs {
namespace {

struct Treats {
    int snowflakes, candies, mandarines;
    bool operator==(const Treats&) const = default;
};

class TreatShopTest : public testing::Test {
protected:
    TreatShopTest() {
        Object& panel = game.panel();
        shop = &panel.add<NewYearCandyShoptwentyfive>();
        shop->t_snowflakes = game.label();
        shop->t_candies = game.label();
        shop->t_mandarines = game.label();
        shop->t_CandyBags = game.label();
        shop->_noWinterBoxes = game.panel();
        shop->_HaveWinterBoxes = game.panel();
        // Both notices are templates whose builder records a name, so messages tells which notice
        // the shop put up and how many times.
        shop->_Accepted = {"yes", [this](Object&) { messages.emplace_back("yes"); }};
        shop->_Declined = {"no", [this](Object&) { messages.emplace_back("no"); }};
    }

    void hold(const Treats& treats) {
        store.set(keys::snowflakes, treats.snowflakes);
        store.set(keys::candies, treats.candies);
        store.set(keys::mandarines, treats.mandarines);
    }

    Treats held() const {
        return {store.get(keys::snowflakes), store.get(keys::candies), store.get(keys::mandarines)};
    }

    std::string shown() const {
        return shop->t_snowflakes->text() + ' ' + shop->t_candies->text() + ' ' + shop->t_mandarines->text() +
               ' ' + shop->t_CandyBags->text();
    }

    RaceGame game;
    // Bound to the store inside game, so game has to be declared first: members are initialised in
    // declaration order.
    Store& store = game.store();
    NewYearCandyShoptwentyfive* shop = nullptr;
    std::vector<std::string> messages;
};

TEST_F(TreatShopTest, TradesWhatTheTableNeedsAndShowsTheNewCounts) {
    using Trade = void (*)(NewYearCandyShoptwentyfive&);
    const Trade toCandy = [](NewYearCandyShoptwentyfive& shop) { shop.Trade_to_Candy(); };
    const Trade toFuel = [](NewYearCandyShoptwentyfive& shop) { shop.Trade_to_Fuel(); };
    const Trade toMandarine = [](NewYearCandyShoptwentyfive& shop) { shop.Trade_to_Mandarine(); };
    const Trade toMoney = [](NewYearCandyShoptwentyfive& shop) { shop.Trade_to_Money(); };
    const Trade toSnowflake = [](NewYearCandyShoptwentyfive& shop) { shop.Trade_to_Snowflake(); };
    const Trade toWinterBox = [](NewYearCandyShoptwentyfive& shop) { shop.Trade_to_WinterBox(); };
    // The price is what before loses: a winter box takes 2 snowflakes, 3 candies and 3 mandarines,
    // so {2, 3, 3} ends at zero. A short case lacks one unit of a single treat and must come back
    // unchanged, with nothing taken in part.
    const struct {
        const char* name;
        Trade trade;
        Treats before, after;
        bool accepted;
    } cases[] = {
        {"snowflake", toSnowflake, {0, 1, 1}, {1, 0, 0}, true},
        {"snowflake short", toSnowflake, {5, 0, 1}, {5, 0, 1}, false},
        {"candy", toCandy, {1, 0, 1}, {0, 1, 0}, true},
        {"candy short", toCandy, {0, 4, 1}, {0, 4, 1}, false},
        {"mandarine", toMandarine, {2, 3, 0}, {1, 2, 1}, true},
        {"mandarine short", toMandarine, {1, 0, 3}, {1, 0, 3}, false},
        {"money", toMoney, {1, 1, 1}, {0, 0, 0}, true},
        {"money short", toMoney, {1, 1, 0}, {1, 1, 0}, false},
        {"fuel", toFuel, {2, 1, 0}, {0, 0, 0}, true},
        {"fuel short", toFuel, {1, 1, 0}, {1, 1, 0}, false},
        {"box", toWinterBox, {2, 3, 3}, {0, 0, 0}, true},
        {"box short", toWinterBox, {1, 3, 3}, {1, 3, 3}, false},
    };
    shop->object().setActive(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        // The store carries over from one case to the next, so the values checked below are reset.
        store.set(keys::cash, 100);
        store.set(keys::fuel, 10);
        store.set(keys::winterBoxes, 0);
        store.set(keys::candyBags, 4);
        hold(c.before);
        c.trade(*shop);
        EXPECT_EQ(held(), c.after);
        EXPECT_EQ(messages, std::vector<std::string>{c.accepted ? "yes" : "no"});
        EXPECT_EQ(shown(),
                  fmt::format("{} {} {} 4", c.after.snowflakes, c.after.candies, c.after.mandarines));
        const bool paid = c.accepted && c.trade == toMoney;
        // Three treats earn 7500, so 100 becomes 7600.
        EXPECT_EQ(store.get(keys::cash), paid ? 7600 : 100);
        const bool boxed = c.accepted && c.trade == toWinterBox;
        EXPECT_EQ(store.get(keys::winterBoxes), boxed ? 1 : 0);
        // The case after a bought box is refused with no box in the store, so the panels must
        // follow a refused trade too.
        EXPECT_EQ(shop->_HaveWinterBoxes->active(), boxed);
        EXPECT_EQ(shop->_noWinterBoxes->active(), !boxed);
    }
}

TEST_F(TreatShopTest, FuelTradeFillsTheTankToTenWhateverItHeld) {
    shop->object().setActive(true);
    // The trade sets the level instead of adding to it: 3 becomes 10, and 25 comes down to 10.
    for (const int fuel : {0, 3, 10, 25}) {
        store.set(keys::fuel, fuel);
        hold({2, 1, 0});
        shop->Trade_to_Fuel();
        EXPECT_EQ(store.get(keys::fuel), 10) << fuel;
    }
}

TEST_F(TreatShopTest, OpeningTheBagsGivesOneTreatEachAndNothingWithoutABag) {
    // Stored before the shop is activated, so activation alone has to pick the right panel.
    store.set(keys::winterBoxes, 2);
    shop->object().setActive(true);
    EXPECT_TRUE(shop->_HaveWinterBoxes->active());
    EXPECT_EQ(shown(), "0 0 0 0");

    shop->UnpackCandyBag();
    EXPECT_EQ(held(), (Treats{0, 0, 0}));
    EXPECT_EQ(store.get(keys::candyBags), 0);

    store.set(keys::candyBags, 300);
    for (int i = 0; i < 300; ++i) shop->UnpackCandyBag();
    EXPECT_EQ(store.get(keys::candyBags), 0);
    const Treats got = held();
    EXPECT_EQ(got.snowflakes + got.candies + got.mandarines, 300);
    for (const int each : {got.snowflakes, got.candies, got.mandarines}) {
        // An even draw gives about 100 of each with a standard deviation near 8, so this floor
        // tolerates chance but catches a treat that is seldom drawn.
        EXPECT_GT(each, 70);
    }
    EXPECT_EQ(shown(), fmt::format("{} {} {} 0", got.snowflakes, got.candies, got.mandarines));
    EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace cs
