/*
 * Checks the dealer's offers, one per car class, and the ten-minute countdown that replaces them.
 * The store ties the parts together: an offer is kept as a place in its class's list, and the
 * seconds counted so far are kept beside it, so that the dealer's screen, the menu's clock and the
 * race's clock can carry on from one another. The first tests build a screen with lists of chosen
 * lengths, the next run the two clocks alone, and the last opens the page in the real menu.
 */
#include "garage/progression/dealer.h"

#include "common/keys.h"
#include "platform/ui/text.h"
#include "support/front_game.h"

namespace cs {
namespace {

using testing::ElementsAre;

// Lengths of the lists, from class D to class S. Places count from 0, so the first class allows 0
// to 3 and the last allows only 0.
constexpr PerClass someLengths = {4, 6, 3, 2, 1};

PerClass storedOffers(const Store& store) {
    PerClass offers{};
    for (std::size_t i = 0; i < offers.size(); ++i) offers[i] = store.get(keys::dealerOffers[i]);
    return offers;
}

void storeOffers(Store& store, const PerClass& offers) {
    for (std::size_t i = 0; i < offers.size(); ++i) store.set(keys::dealerOffers[i], offers[i]);
}

/// A screen of the dealer with offers of those lengths, in one set, and what it shows.
class DealerScreenTest : public testing::Test {
protected:
    randomShopTrade& addScreen(const PerClass& lengths = someLengths) {
        game.build([&](Scene& scene) {
            Object& object = scene.create("dealer");
            auto& screen = object.add<randomShopTrade>();
            screen._Alert = scene.create("alert");
            screen._Canvas = {"short", [this](Object&) { ++shortMessages; }};
            screen._timeText = object.add<Text>();
            // The sets hold pointers to the screen's own lists. Adding through this local vector
            // therefore fills the screen, and shown() can read the offers back through another
            // call.
            const std::vector<OfferSet> sets = screen.sets();
            for (std::size_t i = 0; i < lengths.size(); ++i) {
                for (int offer = 0; offer < lengths[i]; ++offer)
                    sets[0][i]->push_back(scene.create(fmt::format("{}-{}", i, offer)));
            }
            screen_ = screen;
        });
        return *screen_;
    }

    /// The place of the one offer on show in each class, or -1.
    PerClass shown() {
        PerClass places{};
        const std::vector<OfferSet> sets = screen_->sets();
        for (std::size_t i = 0; i < places.size(); ++i) {
            // Stays -1 if nothing of the class is on show. That equals no valid stored place, so a
            // comparison with the store then fails.
            places[i] = -1;
            for (int offer = 0; offer < sets[0][i]->count(); ++offer) {
                if (!(*sets[0][i])[offer]->activeSelf()) continue;
                EXPECT_EQ(places[i], -1) << "two offers of one class on show";
                places[i] = offer;
            }
        }
        return places;
    }
    bool alerted() { return screen_->_Alert->activeSelf(); }

    using OfferSet = DealerScreen::OfferSet;

    TestGame game;
    Store& store = game.store();
    int shortMessages = 0;

private:
    Ref<randomShopTrade> screen_;
};

// Stored offers are kept only if each fits its list. In a list of 6 the place 5 is the last, so 6
// leads to a draw, as does -1. The alert tells the two outcomes apart.
TEST_F(DealerScreenTest, StartsWithTheStoredOffersOrDrawsAndAnnouncesNewOnes) {
    const struct {
        const char* name;
        std::optional<PerClass> stored;
        bool drawn;
    } cases[] = {
        {"first start", {}, true},
        {"stored offers", PerClass{3, 5, 2, 1, 0}, false},
        {"an offer past its list", PerClass{3, 6, 2, 1, 0}, true},
        {"a negative offer", PerClass{0, 0, -1, 0, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store.eraseAll();
        if (c.stored) storeOffers(store, *c.stored);
        randomShopTrade& screen = addScreen();
        game.playFrames();

        EXPECT_EQ(alerted(), c.drawn);
        EXPECT_EQ(shown(), storedOffers(store));
        EXPECT_EQ(screen.selected(), storedOffers(store));
        for (std::size_t i = 0; i < someLengths.size(); ++i) {
            // Presence is checked as well as the value, to prove that the draw was written to the
            // store.
            EXPECT_TRUE(store.has(keys::dealerOffers[i].name));
            EXPECT_LT(store.get(keys::dealerOffers[i]), someLengths[i]);
        }
        // A draw is random and may repeat the old places, so after one only the ranges are
        // checked.
        if (!c.drawn) {
            EXPECT_EQ(storedOffers(store), *c.stored);
        }
        // The next case adds its own screen to the same game, and this one must not go on counting
        // in the same store.
        screen.object().destroy();
    }
}

// Playing 1.5 seconds first puts each check halfway between two ticks. From 598 the first tick
// gives 599 and "00:01", the second reaches 600, which draws and stores 0, and the third shows
// "09:59".
TEST_F(DealerScreenTest, DrawsAfterTenMinutesAndCountsDownAgain) {
    store.set(keys::dealerSeconds, 598);
    storeOffers(store, {0, 0, 0, 0, 0});
    randomShopTrade& screen = addScreen();
    game.play(1.5);
    EXPECT_EQ(screen._timeText->text(), "00:01");
    EXPECT_FALSE(alerted());
    EXPECT_EQ(store.get(keys::dealerSeconds), 599);

    game.play(1);
    EXPECT_EQ(screen._timeText->text(), "00:00");
    EXPECT_TRUE(alerted());
    EXPECT_EQ(store.get(keys::dealerSeconds), 0);
    EXPECT_THAT(game.logged(), testing::Contains(testing::HasSubstr("В магазин завезли новые авто!")));
    EXPECT_EQ(shown(), storedOffers(store));

    game.play(1);
    EXPECT_EQ(screen._timeText->text(), "09:59");
    screen._Alerted();
    EXPECT_FALSE(alerted());
}

// A redraw costs 1500. If one class has no offers, nothing is drawn and nothing is charged, and
// the message about too little cash stays away too. INT_MIN shows that cash is compared before the
// price is taken off, as the subtraction would overflow.
TEST_F(DealerScreenTest, ARedrawChargesOnlyWhenItDraws) {
    const struct {
        const char* name;
        int cash;
        PerClass lengths;
        int cashAfter;
        bool drawn;
        int shortMessages;
    } cases[] = {
        {"just enough", 1500, someLengths, 0, true, 0},
        {"a coin short", 1499, someLengths, 1499, false, 1},
        {"nothing to draw from", 5000, {4, 6, 0, 2, 1}, 5000, false, 0},
        {"less than nothing", INT_MIN, someLengths, INT_MIN, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store.eraseAll();
        storeOffers(store, {0, 0, 0, 0, 0});
        // Neither 0 nor close to 600, so a countdown that was started again can be told from one
        // left alone.
        store.set(keys::dealerSeconds, 300);
        randomShopTrade& screen = addScreen(c.lengths);
        game.playFrames();
        // Raised by hand, so that the check below can see a paid redraw take it down.
        screen._Alert->setActive(true);
        shortMessages = 0;

        store.set(keys::cash, c.cash);
        screen._buyRefresh();
        EXPECT_EQ(store.get(keys::cash), c.cashAfter);
        EXPECT_EQ(shortMessages, c.shortMessages);
        EXPECT_EQ(store.get(keys::dealerSeconds), c.drawn ? 0 : 300);
        if (c.drawn) {
            EXPECT_EQ(screen._timeText->text(), "10:00");
            EXPECT_EQ(shown(), storedOffers(store));
            EXPECT_FALSE(alerted());
        }
        screen.object().destroy();
    }
}

// Ten ticks from 595 reach 600 at the fifth, go back to 0 and end at 5. The offers must stay as
// they were, since a race only keeps the time.
TEST(DealerClocks, ARaceCountsOnButOnlyTheMenuBringsNewOffers) {
    TestGame game;
    storeOffers(game.store(), {1, 2, 0, 1, 0});
    game.store().set(keys::dealerSeconds, 595);
    game.scene().create("clock").add<CarDealerTradeCountInRace>();
    game.play(10.5);
    EXPECT_EQ(game.store().get(keys::dealerSeconds), 5);
    EXPECT_EQ(storedOffers(game.store()), (PerClass{1, 2, 0, 1, 0}));

    // With the key gone, the 5 found after shutting down can only come from the clock's own count,
    // which it writes when the game ends. The 0.2 seconds are too short for another tick.
    game.store().erase(keys::dealerSeconds.name);
    game.play(0.2);
    game.engine().shutDown();
    EXPECT_EQ(game.store().get(keys::dealerSeconds), 5);
}

// This clock knows only how many offers each class has, not the offers themselves. A class with
// none keeps place 0, so a stored 1 there is out of range and causes a redraw.
TEST(DealerClocks, TheMenusClockDrawsByCountsAndRedrawsAnOfferPastItsCount) {
    const PerClass counts = {4, 6, 3, 2, 0};
    const struct {
        const char* name;
        std::optional<PerClass> stored;
        bool kept;
    } cases[] = {
        {"first start", {}, false},
        {"stored offers", PerClass{3, 5, 2, 1, 0}, true},
        {"an offer past its count", PerClass{4, 5, 2, 1, 0}, false},
        {"a class with no offers", PerClass{3, 5, 2, 1, 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame game;
        if (c.stored) storeOffers(game.store(), *c.stored);
        auto& clock = game.scene().create("clock").add<MenuInRandom>();
        clock.objectsD = counts[0], clock.objectsC = counts[1], clock.objectsB = counts[2];
        clock.objectsA = counts[3], clock.objectsS = counts[4];
        game.playFrames();

        const PerClass offers = storedOffers(game.store());
        EXPECT_EQ(clock.selected(), offers);
        if (c.kept) {
            EXPECT_EQ(offers, *c.stored);
        }
        for (std::size_t i = 0; i < offers.size(); ++i) {
            EXPECT_GE(offers[i], 0);
            // For a count of 0 the limit becomes 1, which leaves 0 as the one place allowed.
            EXPECT_LT(offers[i], std::max(counts[i], 1));
        }
    }
}

/// The names of the offers on show on the menu's dealer page.
std::vector<std::string> namesOnShow(FrontGame& game) {
    std::vector<std::string> names;
    // The names keep the order in which the scene finds them, and the callers compare them in
    // class order, D first.
    for (const Ref<Object>& name : game.scene().findObjects(
             [](const Object& object) { return object.name.starts_with("dealer-name-"); }))
        names.push_back(name->name.substr(std::string_view("dealer-name-").size()));
    return names;
}

TEST(DealerPage, ShowsTheStoredOffersAndTakesOverTheMenusClock) {
    FrontGame game("menu");
    storeOffers(game.store(), {1, 0, 2, 1, 0});
    game.store().set(keys::dealerSeconds, 597);
    // The menu has already started once with an empty store, so it is entered again to take up the
    // values just written.
    game.enter("menu");
    game.press("shop");
    EXPECT_THAT(namesOnShow(game), ElementsAre("pico", "raiko", "wisp", "brawler", "argent"));
    EXPECT_FALSE(game.shown("dealer-notice"));

    game.play(3);
    // Counts the log lines rather than looking for one, because a second clock running beside the
    // page would deliver twice.
    const auto delivered = [&] {
        return std::ranges::count_if(game.logged(), [](const std::string& line) {
            return line.find("В магазин завезли новые авто!") != std::string::npos;
        });
    };
    // One clock, one delivery: the offers on show are those that are stored.
    EXPECT_EQ(delivered(), 1);
    EXPECT_TRUE(game.shown("dealer-notice"));
    const Asset<Catalogue> cars = catalogue(game.engine());
    // The draw cannot be foretold, so the expected names are worked out from the stored places,
    // looked up in each class's list.
    std::vector<std::string> stored;
    for (const CarClass carClass : carClasses)
        stored.push_back(
            dealerCars(*cars, carClass)[storedOffers(game.store())[static_cast<int>(carClass)]].model);
    EXPECT_EQ(namesOnShow(game), stored);

    game.press("dealer-notice-close");
    EXPECT_FALSE(game.shown("dealer-notice"));
}

}  // namespace
}  // namespace cs
