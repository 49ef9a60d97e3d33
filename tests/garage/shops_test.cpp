/*
 * Plays the car, wheel and upgrade shops and the class locks in a TestGame and checks what they
 * leave in the store, on buttons and icons, and in messages. The car and wheel tests take their
 * cases from the catalogue and pass them through one helper that tries a purchase with too little
 * cash, with the exact price and once more. Accepted and declined messages are templates that
 * append "yes" or "no" to a list in the fixture, so their order can be compared. The locks are
 * tested outside the fixture, because each needs a new game whose keys are stored before the lock
 * is built.
 */
#include "garage/catalogue/car_shop.h"
#include "garage/catalogue/class_locks.h"
#include "garage/catalogue/upgrade_shop.h"
#include "garage/catalogue/wheel_shop.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/test_game.h"

namespace cs {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Shops : public testing::Test {
protected:
    // The template's callback records the name through the captured fixture, so it must not run
    // after the fixture has gone.
    Template message(const std::string& name) {
        return {name, [this, name](Object&) { messages_.push_back(name); }};
    }
    // Empties the list as it hands it over, so each call returns just what was shown since the
    // last one.
    std::vector<std::string> takeMessages() { return std::exchange(messages_, {}); }
    int cash() { return store.get(keys::cash); }

    /// Tries `buy` with too little, with just enough, and once more.
    void expectSoldOnce(const CatalogueItem& item, const std::function<void()>& buy) {
        SCOPED_TRACE(item.ownershipKey);
        // For a price of 20000 the balances are INT_MIN and 19999; the first would overflow a shop
        // that subtracted the price before comparing. An item without a price is tried with
        // INT_MAX - 1, so hardly any balance could be called too small.
        for (const int tooLittle : {INT_MIN, item.price.value_or(INT_MAX) - 1}) {
            store.set(keys::cash, tooLittle);
            buy();
            EXPECT_EQ(cash(), tooLittle);
            EXPECT_FALSE(item.owned(store));
        }
        // An item without a price is refused silently: neither message may appear.
        if (!item.price) {
            EXPECT_THAT(takeMessages(), IsEmpty());
            return;
        }

        store.set(keys::cash, *item.price);
        buy();
        EXPECT_EQ(cash(), 0);
        EXPECT_TRUE(item.owned(store));
        // The full price is put back so that a second sale could be afforded; the cash must stay,
        // because the item is already owned.
        store.set(keys::cash, *item.price);
        buy();
        EXPECT_EQ(cash(), *item.price);
        // The two refusals and the sale each leave a message, while the repeated purchase leaves
        // none.
        EXPECT_THAT(takeMessages(), ElementsAre("no", "no", "yes"));
    }

    MenuUpgrade& addUpgrades() {
        Object& object = game.scene().create("upgrades");
        auto& shop = object.add<MenuUpgrade>();
        shop._int_engine = object.add<RichText>();
        shop._int_control = object.add<RichText>();
        shop._engine_icon = object.add<Image>();
        shop._control_icon = object.add<Image>();
        float rank = 0;
        // Each rarity colour gets its own red value, 0 to 4, so a test can read the rarity off an
        // icon's color.r.
        for (Color* color : {&shop._default, &shop._Rare, &shop._Epic, &shop._Extreme, &shop._Elite})
            color->r = rank++;
        shop._msg_accepted = message("yes");
        shop._msg_declined = message("no");
        game.playFrames();
        return shop;
    }

    // Members are initialised in this order, and both the store reference and the catalogue are
    // taken from the game, so it has to come first.
    TestGame game;
    Store& store = game.store();
    const Asset<Catalogue> all = catalogue(game.engine());

private:
    std::vector<std::string> messages_;
};

// Saved games hold these spellings, so they may never be tidied.
TEST_F(Shops, TheIrregularKeysStayAsSavedGamesHaveThem) {
    const struct {
        const char* model;
        int level;
        const char *owned, *selected;
        std::optional<int> price;
    } cases[] = {
        {"tervo", 0, "", "selectded_mitubishievo", std::nullopt},
        {"tervo", 2, "mitubishilancerevo_tune2_was_bought", "selectded_mitubishievo2", 55000},
        {"pico", 1, "toyotatruenoAE86_tune1_was_bought", "selectded_truenoae861", 20000},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.owned);
        const CarVariant& variant = all->model(expected.model).levels[expected.level];
        EXPECT_EQ(variant.ownershipKey, expected.owned);
        EXPECT_EQ(variant.selectionKey, expected.selected);
        EXPECT_EQ(variant.price, expected.price);
    }
    // Gives "none" for an unknown key, so a misspelt one fails as a readable mismatch instead of
    // dereferencing the end.
    const auto variantWith = [&](std::string_view owned) {
        const auto found = std::ranges::find(all->variants, owned, &CarVariant::ownershipKey);
        return found == all->variants.end() ? std::string("none") : found->selectionKey;
    };
    // Neither key can be worked out from the other: corvettec6 keeps "_tune1" in its selection
    // key, while the tune2 key of hotrod2 goes with plain "selectded_hotrod2".
    const std::pair<const char*, const char*> pairs[] = {
        {"skylineR34_stock_was_bought", "selectded_nissanr34"},
        {"pontiagGTO_tune1_was_bought", "selectded_pontiacgto1"},
        {"chevrolettepickup_tune2_was_bought", "selectded_chevrolette2"},
        {"corvettec6_tune1_was_bought", "selectded_corvettec6_tune1"},
        {"hotrodstock_stock_was_bought", "selectded_hotrodstock"},
        {"hotrod2_tune2_was_bought", "selectded_hotrod2"}};
    for (const auto& [owned, selected] : pairs) EXPECT_EQ(variantWith(owned), selected) << owned;
}

TEST_F(Shops, EveryOperationSellsItsOwnCarOnceAndAtItsPrice) {
    auto& shop = game.scene().create("shop").add<carshop>();
    shop._accepted = message("yes");
    shop._declined = message("no");
    int operations = 0;
    for (const CarVariant& car : all->variants) {
        const carshop::Purchase purchase = carshop::purchaseOf(car);
        // purchaseOf may give a null pointer, but not for a car that has a price.
        EXPECT_TRUE(purchase || !car.price) << car.model;
        // A prize is named exactly for those cars that have an ownership key but no price.
        EXPECT_EQ(car.prize.empty(), car.price || car.ownershipKey.empty()) << car.model;
        if (!purchase) continue;
        ++operations;
        expectSoldOnce(car, [&] { (shop.*purchase)(); });
    }
    // The loop skips cars without an operation, so this total is what reveals one that has been
    // lost.
    EXPECT_EQ(operations, 56);
}

TEST_F(Shops, EveryOperationSellsItsOwnWheelsOnceAndHidesThem) {
    auto& shop = game.scene().create("shop").add<WheelShop>();
    shop._Accept = message("yes");
    shop._Decline = message("no");
    for (const WheelSet& set : std::span(all->wheels).subspan(1)) {
        // The object is entered under the set's type before the purchase, so the shop can find it
        // when the sale goes through.
        const Ref<Object> item = shop.items[set.type] = game.scene().create("item");
        expectSoldOnce(set, [&] { (shop.*WheelShop::purchaseOf(set))(); });
        EXPECT_EQ(item->active(), set.type == "sport2");
    }
}

TEST_F(Shops, ATuneIsOnOfferOnlyOnceItsStockCarIsOwned) {
    const struct {
        const char* model;
        std::vector<int> ownedLevels;
        std::vector<bool> usable;
    } cases[] = {{"orrin", {}, {true, false, false}},
                 {"pico", {0}, {false, true, true}},
                 {"selka", {0, 2}, {false, true, false}},
                 {"dovan", {1}, {true, false, false}},
                 {"tervo", {1}, {false, false, true}}};
    for (const auto& [model, ownedLevels, expected] : cases) {
        const List<CarVariant>& levels = all->model(model).levels;
        // Keys of earlier cases stay in the store, so each case needs a model of its own. The
        // tervo case stores level 1 alone and still expects level 2 on offer, whereas dovan with
        // the same level stored is offered its stock car first.
        for (const int level : ownedLevels) store.setInt(levels[level].ownershipKey, 1);
        Ref<carshop> shop;
        game.build([&](Scene& scene) {
            shop = scene.create("shop").add<carshop>();
            for (const CarVariant& car : levels) shop->offers.push_back({car, shop->object().add<Button>()});
        });
        std::vector<bool> usable;
        for (const carshop::Offer& offer : shop->offers) usable.push_back(offer.button->interactable);
        EXPECT_EQ(usable, expected) << model;
    }
}

TEST_F(Shops, UpgradesRiseStepByStepInPriceAndRarity) {
    MenuUpgrade& shop = addUpgrades();
    EXPECT_TRUE(store.has(keys::gripUpgrade.name));
    // Pays for exactly six engine steps and five control steps, 72500 in all, so the balance must
    // end at 0. Six engine steps reach 30 and five control steps reach 5; selling one control step
    // then returns 1250, half its price.
    store.set(keys::cash, 6 * 10000 + 5 * 2500);
    for (const float rarity : {0, 1, 2, 3, 4}) {
        shop._Upgrade_Control();
        shop._Upgrade_Engine();
        EXPECT_EQ(shop._control_icon->color.r, rarity);
        EXPECT_EQ(shop._engine_icon->color.r, rarity);
    }
    shop._Upgrade_Engine();
    EXPECT_EQ(cash(), 0);
    EXPECT_EQ(shop._int_engine->text() + " " + shop._int_control->text(), "30 5");
    shop._Downgrade_Control();
    EXPECT_EQ(cash(), 1250);
    EXPECT_EQ(store.get(keys::gripUpgrade), 4);
}

TEST_F(Shops, UpgradesAtTheirLimitsAndFromDamagedSaves) {
    MenuUpgrade& shop = addUpgrades();
    constexpr auto buy = &MenuUpgrade::_Upgrade_Engine, sell = &MenuUpgrade::_Downgrade_Engine;
    // Cash is checked before the limit: at level 30, 9999 is declined but 10000 does nothing.
    // Stored levels are first held to 0..30, so INT_MIN rises to 5 and INT_MAX sells down to 25. A
    // step is cut at the limits, 28 to 30 at full price and 3 to 0, and cash stops at INT_MAX.
    const struct {
        void (MenuUpgrade::*press)();
        int level, cash, levelAfter, cashAfter;
        std::vector<std::string> messages;
    } cases[] = {{buy, 0, 9999, 0, 9999, {"no"}},
                 {buy, 30, 9999, 30, 9999, {"no"}},
                 {buy, 30, 10000, 30, 10000, {}},
                 {buy, INT_MAX, 10000, 30, 10000, {}},
                 {buy, INT_MIN, 10000, 5, 0, {"yes"}},
                 {buy, 28, 10000, 30, 0, {"yes"}},
                 {sell, 0, 0, 0, 0, {}},
                 {sell, INT_MAX, 0, 25, 5000, {"yes"}},
                 {sell, 3, INT_MAX, 0, INT_MAX, {"yes"}}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        // The shop has already started, so each press must read level and cash from the store
        // again.
        store.set(keys::engineUpgrade, expected.level);
        store.set(keys::cash, expected.cash);
        (shop.*expected.press)();
        EXPECT_EQ(store.get(keys::engineUpgrade), expected.levelAfter);
        EXPECT_EQ(cash(), expected.cashAfter);
        EXPECT_EQ(takeMessages(), expected.messages);
    }
}

/// What the lock shows, and whether it is still there, in a save that has those keys.
template <class Lock>
std::string lockWith(std::initializer_list<const char*> keys) {
    TestGame game;
    // The keys go in before the scene is built, so the lock finds them when it starts.
    for (const char* key : keys) game.store().setInt(key, 1);
    Ref<Lock> lock;
    game.build([&](Scene& scene) {
        lock = scene.create("class").add<Lock>();
        lock->_carClassLock = scene.create("lock");
        lock->_type = lock->object().template add<Text>();
    });
    return lock->_type->text() + (lock->_carClassLock->active() ? " locked" : " open");
}

TEST(ClassLock, CountsTheStockCarsOfTheClassBelow) {
    // A tune does not count, nor does a stock car of another class.
    EXPECT_EQ(lockWith<LockCclass>({"mazdarx8_tune1_was_bought", "hammer_stock_was_bought"}), "0 locked");
    EXPECT_EQ(lockWith<LockBClass>({"hammer_stock_was_bought", "chevrolettepickup_stock_was_bought",
                                    "nissansilvias15_stock_was_bought"}),
              "3 open");
    EXPECT_EQ(lockWith<LockAClass>({"lexusis300_stock_was_bought", "lotuselice_stock_was_bought",
                                    "corvettec6_stock_was_bought"}),
              "2 locked");
    // The stored flag opens this lock even with a count of 0, but in the next case it does not
    // open the S lock, which needs two cars.
    EXPECT_EQ(lockWith<LockAClass>({"ClassUnlockedA"}), "0 open");
    EXPECT_EQ(lockWith<LockSClass>({"dodgechallenger_stock_was_bought", "ClassUnlockedA"}), "1 locked");
    EXPECT_EQ(
        lockWith<LockSClass>({"dodgechallenger_stock_was_bought", "lamborginigalardo_stock_was_bought"}),
        "2 open");
}

}  // namespace
}  // namespace cs
