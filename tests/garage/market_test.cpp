/*
 * Checks buying for reputation, the parsing of a date and time, a countdown that swaps two objects
 * at its target, and a label that shows the reputation. Purchases run through one market whose
 * lists addMarket fills, with the outcome read from the store and from the names of the messages
 * shown. The countdown tests set the engine's clock and then play seconds, so the texts they
 * expect follow from plain date arithmetic. The label is built anew for each set of language keys.
 */
#include "garage/progression/market.h"

#include "common/keys.h"
#include "platform/core/clock.h"
#include "platform/ui/text.h"
#include "support/front_game.h"

namespace cs {
namespace {

using namespace std::chrono;
using testing::ElementsAre;

// Does no checking: a day past the end of its month runs on into the next, so 29 February 2025
// would come out as 1 March. Expected values must therefore be real dates.
constexpr local_seconds at(int year, unsigned month, unsigned day, int hour, int minute, int second) {
    return local_days(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day)) +
           hours(hour) + minutes(minute) + seconds(second);
}

class MarketTest : public testing::Test {
protected:
    BlackMarketMainScript& addMarket() {
        auto& market = game.scene().create("market").add<BlackMarketMainScript>();
        // A countable item, and a car that is one of a kind.
        market._rep_price = {1000, 250};
        // Index i means the same item in the price, key, count and countable lists. Item 0 costs
        // 1000 and adds 5 boxes; item 1 costs 250 and is marked as owned instead of counted.
        market._item_keys = {"WINTER_CASE_2025", "corvettec6_stock_was_bought"};
        market._item_count = {5, 0};
        market._isCountable = {true, false};
        // The callbacks write to the fixture's list, so a test sees which messages came up and in
        // what order.
        market._Accepted = {"yes", [this](Object&) { messages.emplace_back("yes"); }};
        market._Declined = {"no", [this](Object&) { messages.emplace_back("no"); }};
        return market;
    }

    TestGame game;
    Store& store = game.store();
    std::vector<std::string> messages;
};

TEST_F(MarketTest, SellsForReputationAndAOneOfAKindOnlyOnce) {
    BlackMarketMainScript& market = addMarket();
    // Reputation is set anew at each step, but boxes and the car carry over, so the order of the
    // rows matters: the boxes go 0, 5, 10 and stay there. With INT_MIN the sale must be refused
    // without first subtracting the price, which would overflow. Buying the car a second time
    // takes nothing and shows no message at all, hence the nullptr.
    const struct {
        const char* name;
        int reputation, item;
        int reputationAfter, boxesAfter;
        bool carAfter;
        const char* message;
    } steps[] = {
        {"a point short", 999, 0, 999, 0, false, "no"},
        {"just enough", 1000, 0, 0, 5, false, "yes"},
        {"again", 2500, 0, 1500, 10, false, "yes"},
        {"less than nothing", INT_MIN, 1, INT_MIN, 10, false, "no"},
        {"the car", 250, 1, 0, 10, true, "yes"},
        {"the car again", 250, 1, 250, 10, true, nullptr},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        messages.clear();
        store.set(keys::reputation, step.reputation);
        market._Buy(step.item);
        EXPECT_EQ(store.get(keys::reputation), step.reputationAfter);
        EXPECT_EQ(store.get(keys::winterBoxes), step.boxesAfter);
        EXPECT_EQ(store.getString("corvettec6_stock_was_bought"), step.carAfter ? "bm" : "");
        EXPECT_EQ(messages,
                  step.message ? std::vector<std::string>{step.message} : std::vector<std::string>{});
    }
    // Ownership belongs to the one-of-a-kind item; ten boxes bought do not make item 0 owned.
    EXPECT_TRUE(market.owned(1));
    EXPECT_FALSE(market.owned(0));
}

TEST(MarketDate, ReadsOnlyTheOneForm) {
    EXPECT_EQ(parseDateTime("2025-03-01 00:00:00"), at(2025, 3, 1, 0, 0, 0));
    EXPECT_EQ(parseDateTime("2024-02-29 23:59:59"), at(2024, 2, 29, 23, 59, 59));
    // Near misses of the accepted form: a day that 2025 lacks, a month of one digit, hour 24, a T
    // as separator, a trailing space, a signed minute, the pattern itself and month 13. Each must
    // give nullopt rather than a date rolled over to the next valid one.
    for (const char* bad :
         {"", "2025-02-29 00:00:00", "2025-3-01 00:00:00", "2025-03-01 24:00:00", "2025-03-01T00:00:00",
          "2025-03-01 00:00:00 ", "2025-03-01 00:-1:00", "yyyy-MM-dd HH:mm:ss", "2025-13-01 00:00:00"}) {
        EXPECT_EQ(parseDateTime(bad), std::nullopt) << bad;
    }
}

TEST(MarketCountdown, SwitchesTheStockAtTheTargetSecondAndBackIfTheClockIsSetBack) {
    TestGame game;
    // The test leaves the component's own target as it is; the expected texts put it at midnight
    // on 1 March 2025. From 22:59:58 on 27 February that is one day, one hour and two seconds,
    // shown as 25:00:02 because hours run on past 24.
    game.engine().clock().setDate(at(2025, 2, 27, 22, 59, 58));
    Object& object = game.scene().create("countdown");
    auto& countdown = object.add<BlackMarketActionsToItems>();
    countdown.timeText = object.add<Text>();
    countdown._1 = game.scene().create("after");
    countdown._2 = game.scene().create("before");
    // One of the two objects is shown at a time: _1 from the target second on, _2 before it.
    const auto expectShown = [&](const char* text, bool after) {
        EXPECT_EQ(countdown.timeText->text(), text);
        EXPECT_EQ(countdown._1->activeSelf(), after);
        EXPECT_EQ(countdown._2->activeSelf(), !after);
    };

    game.playFrames();
    expectShown("25:00:02", false);
    game.engine().clock().setDate(at(2025, 2, 28, 23, 59, 58));
    game.play(1);
    expectShown("00:00:01", false);
    // The remaining time reaches zero here, and zero already counts as past.
    game.play(1);
    expectShown("Событие уже произошло!", true);
    game.play(5);
    expectShown("Событие уже произошло!", true);
    // Four years with one leap day are 1461 days, or 35064 hours; the second played takes one off,
    // which leaves 35063:59:59. The swap must also be undone, so the state cannot latch once the
    // target has passed.
    game.engine().clock().setDate(at(2021, 3, 1, 0, 0, 0));
    game.play(1);
    expectShown("35063:59:59", false);
}

TEST(MarketCountdown, ADateItCannotReadSwitchesNothing) {
    TestGame game;
    Object& object = game.scene().create("countdown");
    auto& countdown = object.add<BlackMarketActionsToItems>();
    countdown.targetDate = "1 March 2025";
    countdown.timeText = object.add<Text>("--");
    countdown._1 = game.scene().create("after");
    countdown._2 = game.scene().create("before");
    // Two seconds give the countdown time to repeat itself, yet one error is expected. The text
    // and both objects keep the state they were created in.
    game.play(2);
    EXPECT_THAT(game.takeErrors(), ElementsAre(testing::HasSubstr("Неверный формат даты")));
    EXPECT_EQ(countdown.timeText->text(), "--");
    EXPECT_TRUE(countdown._1->activeSelf());
    EXPECT_TRUE(countdown._2->activeSelf());
}

TEST(ReputationLabel, TakesTheWordsOfTheLastLanguagePresentOrElseOfTheFirst) {
    const struct {
        std::vector<const char*> present;
        const char* shown;
    } cases[] = {
        {{"eng"}, "Reputation: 70"},
        {{"rus"}, "Репутация: 70"},
        {{"eng", "rus"}, "Репутация: 70"},
        {{}, "Reputation: 70"},
    };
    for (const auto& c : cases) {
        TestGame game;
        // Set before the label is built, because its text is checked right after the build, with
        // no frames played between.
        for (const char* key : c.present) game.store().setString(key, "chosen");
        game.store().set(keys::reputation, 70);
        Ref<ReputationCount> made;
        game.build([&](Scene& scene) {
            Object& object = scene.create("label");
            // Carries the component out of the build callback, where the local object reference
            // ends.
            made = object.add<ReputationCount>();
            made->texturka = object.add<Text>();
            made->_language = {"eng", "rus"};
            made->_textik = {"Reputation: ", "Репутация: "};
        });
        ReputationCount& label = *made;
        EXPECT_EQ(label.texturka->text(), c.shown);

        // A change in the store is picked up through UpdateCall, which refreshes both the number
        // kept in the component and the text.
        game.store().set(keys::reputation, -5);
        label.UpdateCall();
        EXPECT_EQ(label.repochka, -5);
        EXPECT_THAT(label.texturka->text(), testing::EndsWith(": -5"));
    }
}

}  // namespace
}  // namespace cs
