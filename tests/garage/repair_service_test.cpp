/*
 * Drives a car service through its stock of parts, its queue of clients, its slots for sale and
 * its ten-count clock. The fixture wires labels, buttons and spots to one service and records its
 * ticks and messages; the tests set stored values, call a method and compare the store with what
 * is shown. Chance is kept out by passing the draws for the repair and the new client straight to
 * tick. Many rows use extreme numbers, because sums must stop at the limits of int rather than
 * overflow.
 */
#include "garage/progression/repair_service.h"

#include <climits>
#include <optional>

#include "common/keys.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/test_game.h"

namespace cs {
namespace {

using Car = ServiceTick::Car;
using testing::ElementsAre;

constexpr int spots = 4;

class RepairService : public testing::Test {
protected:
    RepairService() {
        Object& root = game.scene().create("service");
        service._all_clients = text(root);
        service._civics = text(root);
        service._racers = text(root);
        service._bought_places_for_details = text(root);
        service._available_places_for_details = text(root);
        service._available_details = text(root);
        service._time = text(root);
        service._PriceDetailSlot = text(root);
        service.mmm_Profit = text(root);
        service.mmm_NotProfit = text(root);
        service.mmm_Morj = text(root);
        service._Put_Details = root.addChild("deliver").add<Button>();
        service.b_Restart = &root.addChild("parts-low");
        // Spot i and marker i belong together, so both lists grow in step. They start hidden,
        // which makes lit() a count of what the service has switched on.
        for (int spot = 0; spot < spots; ++spot) {
            service._GetDetails.push_back(&root.addChild("spot"));
            service._GetDetails_UI.push_back(&root.addChild("marker"));
            service._GetDetails.back()->setActive(false);
            service._GetDetails_UI.back()->setActive(false);
        }
        service._GetDetails_UI_Default = &root.addChild("carrying");
        service._GetDetails_UI_Default->setActive(false);
        service.m_Canvas = message("no money");
        service.m_CanvasBought = message("bought");
        service.m_CanvasMax = message("max");
        // Keeps what each tick reports, so the clock test can count ticks without looking at their
        // random outcome.
        service.onTicked.add(service, [this](const ServiceTick& done) { ticks.push_back(done); });
    }

    /// Opens the service on what the store holds now.
    void open() {
        // Switching the object off and on makes the service run again what it does on being shown.
        // The labels and buttons sit under another object and are not switched with it.
        service.object().setActive(false);
        service.object().setActive(true);
        game.playFrames();
    }

    // Empty erases the key instead of writing 0. The two differ here: absent slots, for one, read
    // as five.
    void set(StoreKey<int> key, std::optional<int> value) {
        if (value)
            store.set(key, *value);
        else
            store.erase(key.name);
    }
    std::optional<int> stored(StoreKey<int> key) const {
        return store.has(key.name) ? std::optional(store.get(key)) : std::nullopt;
    }
    // Empties the list as it returns it, so each row sees just its own messages.
    std::vector<std::string> takeMessages() { return std::exchange(messages_, {}); }
    // Compares whole lines, so a longer line that contains the text does not count.
    bool logged(std::string_view line) const { return std::ranges::count(game.logged(), line) > 0; }
    int lit(const List<Ref<Object>>& objects) const {
        return static_cast<int>(
            std::ranges::count_if(objects, [](const Ref<Object>& o) { return o->activeSelf(); }));
    }

    TestGame game;
    Store& store = game.store();
    // Built from game, so it has to stay declared after it; members are initialised in the order
    // of their declaration.
    MainScriptAutoService& service = game.scene().create("holder").add<MainScriptAutoService>();
    std::vector<ServiceTick> ticks;

private:
    Ref<Text> text(Object& root) { return root.addChild("text").add<Text>(); }
    Template message(const std::string& name) {
        // The name is captured by value because the callback outlives the parameter.
        return {name, [this, name](Object&) { messages_.push_back(name); }};
    }

    std::vector<std::string> messages_;
};

TEST_F(RepairService, TheStatusShowsWhatIsStoredAndTakesASlotForEverySparePart) {
    // Free slots are slots minus taken ones, which may go below zero: 6 - 9 = -3. Spending is
    // stored as a negative number, so the balance is a sum: 5000 + -15000 = -10000. Clients are
    // civics plus racers. The low-parts sign is on at 1 part and off at 2. In the extreme rows
    // INT_MAX + 7 stays INT_MAX and INT_MIN - 1 stays INT_MIN.
    const struct {
        std::optional<int> parts, slots, civics, racers, income, spending;
        int partsShown, taken, free, clients, balance;
        bool partsLow;
    } cases[] = {
        // A new service counts two parts that show nowhere.
        {{}, {}, {}, {}, {}, {}, 0, 2, 3, 0, 0, true},
        {1, 5, 2, 3, 5000, -15000, 1, 1, 4, 5, -10000, true},
        {2, 6, {}, 25, 9500, {}, 2, 2, 4, 25, 9500, false},
        {9, 6, {}, {}, {}, {}, 9, 9, -3, 0, 0, false},
        {INT_MAX, INT_MIN, INT_MAX, 7, INT_MAX, 1, INT_MAX, INT_MAX, INT_MIN, INT_MAX, INT_MAX, false},
        {-4, 0, INT_MIN, -1, INT_MIN, -1, -4, -4, 4, INT_MIN, INT_MIN, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "parts " << c.parts.value_or(-99) << ", slots " << c.slots.value_or(-99));
        set(keys::spareParts, c.parts);
        set(keys::partSlots, c.slots);
        set(keys::civicClients, c.civics);
        set(keys::racerClients, c.racers);
        set(keys::serviceIncome, c.income);
        set(keys::serviceSpending, c.spending);
        // Removed so that the number checked below is one this opening has written, not one left
        // by the row before.
        store.erase(keys::takenPartSlots.name);
        open();

        EXPECT_EQ(service.available_details, c.partsShown);
        EXPECT_EQ(service._available_details->text(), std::to_string(c.partsShown));
        EXPECT_EQ(store.get(keys::takenPartSlots), c.taken);
        EXPECT_EQ(service._bought_places_for_details->text(), std::to_string(c.slots.value_or(5)));
        EXPECT_EQ(service._available_places_for_details->text(), std::to_string(c.free));
        EXPECT_EQ(service._all_clients->text(), std::to_string(c.clients));
        EXPECT_EQ(service._civics->text(), std::to_string(c.civics.value_or(0)));
        EXPECT_EQ(service.mmm_Morj->text(), std::to_string(c.balance));
        EXPECT_EQ(service.b_Restart->activeSelf(), c.partsLow);
        EXPECT_EQ(service._time->text(), "10");
    }

    // A value of another type reads as absent.
    store.setString(keys::partSlots.name, "15");
    store.setFloat(keys::spareParts.name, 3);
    open();
    EXPECT_EQ(service._bought_places_for_details->text(), "5");
    EXPECT_EQ(service._available_details->text(), "0");
}

TEST_F(RepairService, PartsAreFetchedFromALitSpotAndStoredTwoAtATimeUpToTheSlots) {
    open();
    EXPECT_FALSE(service._Put_Details->interactable);
    service._GetDetail_button();
    EXPECT_EQ(lit(service._GetDetails), 1);
    // Which spot lights up is left open; what counts is that its marker is the one lit with it.
    for (int spot = 0; spot < spots; ++spot)
        EXPECT_EQ(service._GetDetails[spot]->activeSelf(), service._GetDetails_UI[spot]->activeSelf());

    service._Get_Detail_From_Place();
    EXPECT_EQ(lit(service._GetDetails) + lit(service._GetDetails_UI), 0);
    EXPECT_TRUE(service._GetDetails_UI_Default->activeSelf());
    EXPECT_TRUE(service._isDetailsDelivering);
    // Carried parts can be put in once the service is shown again.
    EXPECT_FALSE(service._Put_Details->interactable);
    open();
    EXPECT_TRUE(service._Put_Details->interactable);

    service._Put_Details_To_Service();
    EXPECT_FALSE(service._Put_Details->interactable);
    EXPECT_FALSE(service._GetDetails_UI_Default->activeSelf());
    EXPECT_FALSE(service._isDetailsDelivering);
    // With no parts stored the service starts from its two, and the delivery adds two more. Taken
    // slots are written along with the parts, so both read 4.
    EXPECT_EQ(store.get(keys::spareParts), 4);
    EXPECT_EQ(store.get(keys::takenPartSlots), 4);
    EXPECT_EQ(service._available_details->text(), "4");

    // The result is the smaller of parts + 2 and the slots: 3 + 2 = 5 of 15, but 4 + 2 is cut to
    // 5. Absent parts count as two here as well, though 0 slots leave no room for them. INT_MAX
    // parts must be cut to 5 without overflowing on the way, and negative stock simply grows, -7
    // to -5.
    const struct {
        std::optional<int> parts, slots;
        int stocked;
    } deliveries[] = {{4, 5, 5}, {5, 5, 5},   {3, 15, 5},      {13, 15, 15},         {{}, 0, 0},
                      {0, 1, 1}, {-7, 5, -5}, {INT_MAX, 5, 5}, {4, INT_MIN, INT_MIN}};
    for (const auto& d : deliveries) {
        set(keys::spareParts, d.parts);
        set(keys::partSlots, d.slots);
        service._Put_Details_To_Service();
        EXPECT_EQ(stored(keys::spareParts), d.stocked);
        EXPECT_EQ(stored(keys::takenPartSlots), d.stocked);
    }
}

TEST_F(RepairService, NoSpotLightsWhileEverySlotIsTaken) {
    int full = 0;
    // Counts the calls, since the event must come once for the refused request and not again for
    // the one that succeeds.
    service.onStoreRoomFull.add(service, [&full] { ++full; });
    store.set(keys::partSlots, 6);
    store.set(keys::takenPartSlots, 6);
    service._GetDetail_button();
    EXPECT_EQ(lit(service._GetDetails), 0);
    EXPECT_EQ(full, 1);
    EXPECT_TRUE(logged("Error. Details full"));
    EXPECT_EQ(service._available_places_for_details->text(), "0");

    // Subtracting INT_MIN from 6 would overflow and could come out negative, which would look like
    // a full store room. It must count as plenty of space.
    store.set(keys::takenPartSlots, INT_MIN);
    service._GetDetail_button();
    EXPECT_EQ(lit(service._GetDetails), 1);
    EXPECT_EQ(full, 1);
}

TEST_F(RepairService, ARepairNeedsItsPartsAndAClientAndPaysForIt) {
    // Draws 0 to 35 pick a civic, which takes one part and pays 5000; 36 to 50 pick a racer, which
    // takes two and pays 9500; from 51 on there is no repair. A draw is not passed on: 10 with no
    // civics waiting repairs nothing, although three racers wait. A shortage is reported only
    // where a client of the drawn kind is there, as with draw 40, where one part is held and two
    // are needed.
    const struct {
        int draw;
        std::optional<int> parts;
        int civics, racers;
        std::optional<int> partsAfter;
        int civicsAfter, racersAfter, paid;
        Car repaired, short_;
    } cases[] = {
        {0, 1, 1, 0, 0, 0, 0, 5000, Car::Civic, Car::None},
        {35, 3, 2, 2, 2, 1, 2, 5000, Car::Civic, Car::None},
        {36, 2, 0, 1, 0, 0, 0, 9500, Car::Racer, Car::None},
        {50, 5, 4, 4, 3, 4, 3, 9500, Car::Racer, Car::None},
        {51, 5, 4, 4, 5, 4, 4, 0, Car::None, Car::None},
        {99, 5, 4, 4, 5, 4, 4, 0, Car::None, Car::None},
        // Refused: the repairs read absent parts as none.
        {0, {}, 1, 0, {}, 1, 0, 0, Car::None, Car::Civic},
        {40, 1, 3, 1, 1, 3, 1, 0, Car::None, Car::Racer},
        {10, 4, 0, 3, 4, 0, 3, 0, Car::None, Car::None},
        {45, 4, 3, 0, 4, 3, 0, 0, Car::None, Car::None},
        {20, -3, INT_MIN, 0, -3, INT_MIN, 0, 0, Car::None, Car::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "draw " << c.draw << ", parts " << c.parts.value_or(-99));
        set(keys::spareParts, c.parts);
        store.set(keys::civicClients, c.civics);
        store.set(keys::racerClients, c.racers);
        store.set(keys::cash, 1000);
        store.set(keys::serviceIncome, 1000);
        // The log keeps growing over the rows, so each row counts from where it stood before its
        // own tick.
        const std::size_t loggedBefore = game.logged().size();

        // The second draw, 99, brings no new client, so the changes in the queues come from the
        // repair alone.
        const ServiceTick done = service.tick(c.draw, 99);
        EXPECT_EQ(stored(keys::spareParts), c.partsAfter);
        EXPECT_EQ(store.get(keys::civicClients), c.civicsAfter);
        EXPECT_EQ(store.get(keys::racerClients), c.racersAfter);
        EXPECT_EQ(store.get(keys::cash), 1000 + c.paid);
        EXPECT_EQ(store.get(keys::serviceIncome), 1000 + c.paid);
        EXPECT_EQ(service.mmm_Profit->text(), std::to_string(1000 + c.paid));
        EXPECT_EQ(done.repaired, c.repaired);
        EXPECT_EQ(done.shortOfParts, c.short_);
        // A draw within the repair range that repaired nothing must leave one line in the log; a
        // draw beyond it is no attempt and leaves none.
        const bool refused = c.draw < 51 && c.repaired == Car::None;
        EXPECT_EQ(std::ranges::count(game.logged().begin() + loggedBefore, game.logged().end(),
                                     "Not enought details to repair car or not enought clients!"),
                  refused ? 1 : 0);
    }

    // Takings saturate.
    store.set(keys::spareParts, 1);
    store.set(keys::civicClients, 1);
    store.set(keys::cash, INT_MAX - 1);
    store.set(keys::serviceIncome, INT_MAX);
    service.tick(0, 99);
    EXPECT_EQ(store.get(keys::cash), INT_MAX);
    EXPECT_EQ(service.Profit, INT_MAX);
}

TEST_F(RepairService, ClientsQueueUpToTwentyFiveOfEachKind) {
    // The bands are those of the repairs, 0 to 35 and 36 to 50. A civic that finds its queue full
    // at 25 becomes a racer if there is room, but a racer is not turned into a civic: draw 40 with
    // 25 racers brings nobody. A count already above 25 is treated as full and left as it is.
    const struct {
        int draw, civics, racers, civicsAfter, racersAfter;
        Car arrived;
    } cases[] = {
        {0, 0, 0, 1, 0, Car::Civic},     {35, 3, 3, 4, 3, Car::Civic},
        {36, 0, 0, 0, 1, Car::Racer},    {50, 24, 24, 24, 25, Car::Racer},
        {51, 0, 0, 0, 0, Car::None},     {25, 25, 24, 25, 25, Car::Racer},
        {25, 25, 25, 25, 25, Car::None}, {40, 0, 25, 0, 25, Car::None},
        {0, -3, 0, -2, 0, Car::Civic},   {0, INT_MAX, INT_MIN, INT_MAX, INT_MIN + 1, Car::Racer},
    };
    for (const auto& c : cases) {
        store.set(keys::civicClients, c.civics);
        store.set(keys::racerClients, c.racers);
        // Here the first draw is the idle one, so no repair takes a client away from the queue.
        const ServiceTick done = service.tick(99, c.draw);
        EXPECT_EQ(store.get(keys::civicClients), c.civicsAfter) << c.draw << " " << c.civics;
        EXPECT_EQ(store.get(keys::racerClients), c.racersAfter) << c.draw << " " << c.racers;
        EXPECT_EQ(done.newClient, c.arrived) << c.draw;
    }
}

TEST_F(RepairService, EachSlotCostsThreeThousandForEveryOneOwned) {
    // The price is 3000 times the slots owned, with at least one counted: 14 cost 42000, while 0
    // and -4 both cost 3000. Having exactly the price is enough, 9000 for 3 slots, and 8999 is
    // not. From 15 slots on nothing is sold, whatever the cash.
    const struct {
        std::optional<int> slots;
        int cash;
        const char* price;
        int slotsAfter, cashAfter, spent;
        const char* message;
    } cases[] = {
        // A new service owns five, as its status says.
        {{}, 20000, "Price: 15000", 6, 5000, 15000, "bought"},
        {3, 9000, "Price: 9000", 4, 0, 9000, "bought"},
        {3, 8999, "Price: 9000", 3, 8999, 0, "no money"},
        {14, 50000, "Price: 42000", 15, 8000, 42000, "bought"},
        {15, 99999, "Max details slots", 15, 99999, 0, "max"},
        {INT_MAX, 99999, "Max details slots", INT_MAX, 99999, 0, "max"},
        {0, 3000, "Price: 3000", 1, 0, 3000, "bought"},
        {-4, 3000, "Price: 3000", -3, 0, 3000, "bought"},
        {INT_MIN, -5, "Price: 3000", INT_MIN, -5, 0, "no money"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slots.value_or(-99));
        set(keys::partSlots, c.slots);
        store.set(keys::cash, c.cash);
        // Starts below zero to show that a purchase is added to earlier spending and not written
        // over it: -100 - 15000 = -15100.
        store.set(keys::serviceSpending, -100);
        service.ShowExtraSlotPrice();
        EXPECT_EQ(service._PriceDetailSlot->text(), c.price);

        service._BuyExtraSlot();
        EXPECT_EQ(store.get(keys::partSlots), c.slotsAfter);
        EXPECT_EQ(store.get(keys::cash), c.cashAfter);
        EXPECT_EQ(store.get(keys::serviceSpending), -100 - c.spent);
        EXPECT_EQ(service.mmm_NotProfit->text(), std::to_string(-100 - c.spent));
        EXPECT_EQ(service._bought_places_for_details->text(), std::to_string(c.slotsAfter));
        EXPECT_THAT(takeMessages(), ElementsAre(c.message));
    }
    EXPECT_TRUE(logged("Details slots max!"));
    EXPECT_TRUE(logged("No enought money!"));

    // Set after the rows, which expect English. The key's presence switches the label to Russian,
    // for the price as well as for the limit.
    store.set(keys::russian, "x");
    store.set(keys::partSlots, 3);
    service.ShowExtraSlotPrice();
    EXPECT_EQ(service._PriceDetailSlot->text(), "Цена: 9000");
    store.set(keys::partSlots, 15);
    service.ShowExtraSlotPrice();
    EXPECT_EQ(service._PriceDetailSlot->text(), "Максимум слотов для деталей");
}

TEST_F(RepairService, TheClockCountsNineToOneAndTicksAsItTurnsToTen) {
    open();
    std::vector<std::string> shown;
    // Restarting counts once straight away, so 10 becomes 9 before any time has passed.
    service.Cancel_Invoke("Count");
    // Half a second of offset puts each reading midway between two counts, where small timing
    // differences cannot change it.
    game.play(0.5);
    for (int second = 0; second < 12; ++second) {
        shown.push_back(service._time->text());
        game.play(1);
    }
    // After 1 the clock goes to 10 without showing 0, and that turn is the single tick seen in
    // these twelve seconds.
    EXPECT_THAT(shown, ElementsAre("9", "8", "7", "6", "5", "4", "3", "2", "1", "10", "9", "8"));
    EXPECT_EQ(ticks.size(), 1u);

    // Starting it again cancels the pending count, so it does not run twice as fast.
    service.Cancel_Invoke("Count");
    service.Cancel_Invoke("Count");
    // The loop left the clock at 7, and each of the two restarts took one off at once.
    EXPECT_EQ(service.time, 5);
    game.play(1.5);
    // One count in a second and a half. Had both restarts left a count pending, the clock would
    // stand at 3.
    EXPECT_EQ(service.time, 4);
    game.play(4);
    // Four more counts go 3, 2, 1, 10, and the turn to 10 makes the second tick.
    EXPECT_EQ(service.time, 10);
    EXPECT_EQ(ticks.size(), 2u);
}

}  // namespace
}  // namespace cs
