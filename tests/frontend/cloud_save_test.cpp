/*
 * Covers the key lists, batches and text forms of a cloud save, the allowance of saves that
 * refills with time, and the wipe of saved data. The list tests call plain functions on a store;
 * the others run components for some frames or seconds and then read the store, labels and
 * credentials. The allowance keeps its count and seconds in the store, so a test can begin in
 * mid-interval by setting them before the clock starts.
 */
#include "frontend/account/cloud_save.h"

#include "common/keys.h"
#include "frontend/account/cloud_lists.h"
#include "frontend/account/data_wipe.h"
#include "frontend/account/save_allowance.h"
#include "frontend/account/sign_in.h"
#include "frontend/menu/play_time.h"
#include "platform/services/credentials.h"
#include "platform/ui/text.h"
#include "support/test_game.h"

namespace cs {
namespace {

using testing::ElementsAre;

// Pins sample positions as well as sizes: a key inserted or removed ahead of place 20 or 120 would
// shift the keys expected there, even if the total were kept.
TEST(CloudLists, KeepTheirPlacesAndCarryTheWholeGarage) {
    const auto strings = cloud::stringKeys();
    ASSERT_EQ(strings.size(), 124u);
    EXPECT_EQ(strings[0], "rew_coins_1");
    EXPECT_EQ(strings[20], "tovik");
    EXPECT_EQ(strings[120], "velmorin180sx_was_bought");
    // A paid-for car that a restore used to lose.
    EXPECT_THAT(strings.last(3),
                ElementsAre("mersedesvolchok_stock_was_bought", "mersedesvolchok_tune1_was_bought",
                            "mersedesvolchok_tune2_was_bought"));
    EXPECT_EQ(cloud::intKeys().size(), 19u);
    EXPECT_THAT(cloud::floatKeys(), ElementsAre("WINS", "LOSES"));
}

TEST(CloudLists, SplitIntoBatchesOfTenInOrder) {
    // 124 keys make twelve full batches and one of 4. No keys make no batches, rather than a
    // single empty one.
    const struct {
        std::size_t keys;
        std::vector<std::size_t> batches;
    } cases[] = {
        {124, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 4}}, {19, {10, 9}}, {2, {2}}, {0, {}}};
    for (const auto& test : cases) {
        CloudSaveMain::Entries entries;
        // Padding to three digits makes the names sort as text in the same order as their numbers.
        for (std::size_t i = 0; i < test.keys; ++i) entries.emplace_back(fmt::format("key{:03}", i), "");
        std::vector<std::size_t> sizes;
        const auto batches = CloudSaveMain::SplitIntoChunks(entries, CloudSaveMain::chunkSize);
        sizes.reserve(batches.size());
        for (const auto& batch : batches) sizes.push_back(batch.size());
        EXPECT_EQ(sizes, test.batches) << test.keys;
        // Cases of ten keys or fewer have no second batch to index. In the others key009 is the
        // tenth entry and closes the first batch, and key010 opens the second.
        if (test.keys > 10) {
            EXPECT_TRUE(batches[1].contains("key010") && batches[0].contains("key009"));
        }
    }
}

TEST(CloudLists, AbsentKeysTravelAsAMarkerThatARestoreSkips) {
    TestGame game;
    Store& store = game.store();
    EXPECT_EQ(cloud::textOf(store, "cash", cloud::ListType::Int), cloud::absentMarker);
    EXPECT_EQ(cloud::textOf(store, "tovik", cloud::ListType::String), cloud::absentMarker);

    store.setString("tovik", "");
    EXPECT_EQ(cloud::textOf(store, "tovik", cloud::ListType::String), "") << "an empty text is present";
    // The key exists but holds text, so reading it as a number gives 0 and not the marker.
    store.setString("EliteActivatedRP", "yes");
    EXPECT_EQ(cloud::textOf(store, "EliteActivatedRP", cloud::ListType::Int), "0");

    // The string type matters most here: any text is a valid string, so the marker must be
    // recognised before it is stored as a value.
    for (const auto type : {cloud::ListType::String, cloud::ListType::Int, cloud::ListType::Float}) {
        EXPECT_FALSE(cloud::restore(store, "cash", cloud::absentMarker, type));
    }
    EXPECT_FALSE(store.has("cash"));
}

TEST(CloudLists, NumbersTravelAsPlainText) {
    TestGame game;
    Store& store = game.store();
    store.setInt("cash", -250);
    store.setFloat("WINS", 2.5f);
    EXPECT_EQ(cloud::textOf(store, "cash", cloud::ListType::Int), "-250");
    EXPECT_EQ(cloud::textOf(store, "WINS", cloud::ListType::Float), "2.5")
        << "with a point, whatever the locale";

    // The whole text must parse, so a leading space or trailing letter gives nothing. A comma
    // counts as a decimal point, 99999999999 is too big for an int but fits a float, and "nan" is
    // refused although it names a float value.
    const struct {
        const char* text;
        std::optional<int> integer;
        std::optional<float> real;
    } cases[] = {{"42", 42, 42.f}, {"-7", -7, -7.f},   {"0.25", {}, 0.25f}, {"0,25", {}, 0.25f},
                 {"12a", {}, {}},  {"", {}, {}},       {" 5", {}, {}},      {"99999999999", {}, 1e11f},
                 {"nan", {}, {}},  {"1e3", {}, 1000.f}};
    for (const auto& test : cases) {
        EXPECT_EQ(cloud::parseInt(test.text), test.integer) << test.text;
        EXPECT_EQ(cloud::parseFloat(test.text), test.real) << test.text;
    }
    EXPECT_FALSE(cloud::restore(store, "cash", "lots", cloud::ListType::Int));
    EXPECT_EQ(store.getInt("cash"), -250) << "text that does not parse is skipped";
}

struct Allowance : TestGame {
    Text& saves = scene().create("saves").add<Text>();
    Text& time = scene().create("time").add<Text>();

    // The callback passed to build() fills the pointer, and the frame played afterwards lets the
    // clock start and write its labels before a test reads them.
    CloudSaveCount& start() {
        CloudSaveCount* clock = nullptr;
        build([&](Scene& scene) {
            clock = &scene.create("account").add<CloudSaveCount>();
            clock->_saveText = saves;
            clock->_timeText = time;
        });
        playFrames(1);
        return *clock;
    }
};

TEST(SaveAllowance, StartsAtThreeAndNeverGrowsPastIt) {
    Allowance game;
    game.start();
    EXPECT_EQ(game.saves.text(), "3");
    EXPECT_EQ(game.time.text(), "02:59");
    // 180 s is one full interval, so the label is back at its first value, while the count stays
    // at its ceiling of 3.
    game.play(180);
    EXPECT_EQ(game.saves.text(), "3");
    EXPECT_EQ(game.store().get(keys::cloudSaves), 3);
    EXPECT_EQ(game.time.text(), "02:59") << "a new interval has begun";
}

TEST(SaveAllowance, ABackupAtZeroGoesBelowAndTheNextIntervalBringsOneBack) {
    Allowance game;
    // With this key present the zero set next is kept; a store without it, as in the test above,
    // starts at three.
    game.store().set(keys::cloudSavesGranted, "x");
    game.store().set(keys::cloudSaves, 0);
    // The label reads 02:59 with no seconds stored and 00:00 with 179, so the clock starts on the
    // last second of an interval.
    game.store().set(keys::cloudSaveSeconds, 179);
    CloudSaveCount& clock = game.start();
    EXPECT_EQ(game.time.text(), "00:00");

    // A backup spends one, and the label follows when asked to.
    game.store().set(keys::cloudSaves, game.store().get(keys::cloudSaves) - 1);
    clock.checkCount();
    EXPECT_EQ(game.saves.text(), "-1");
    game.play(1);
    EXPECT_EQ(game.store().get(keys::cloudSaves), 0) << "the first tick completes the interval";
    EXPECT_EQ(game.saves.text(), "0");
}

TEST(SaveAllowance, QuittingKeepsTheSecondsAndUndoesNoSpend) {
    Allowance game;
    game.start();
    game.play(10.5);
    game.store().set(keys::cloudSaves, 2);  // A backup, after the clock last looked.
    game.engine().shutDown();
    // The clock last saw 3, so writing back its own copy on shutdown would return the save just
    // spent.
    EXPECT_EQ(game.store().get(keys::cloudSaves), 2);
    EXPECT_EQ(game.store().get(keys::cloudSaveSeconds), 11);
}

TEST(DataWipe, ErasesTheStoreAndTheTokenButNothingElse) {
    // Declared before the game, which is given a pointer to it, so that it is destroyed after the
    // game.
    MemoryCredentials credentials;
    credentials.put(accessTokenName, "secret");
    credentials.put("Other", "kept");
    TestGame game({.online = {.credentials = &credentials}});
    game.store().set(keys::cash, 900);
    game.build([](Scene& scene) { scene.create("wipe").add<DELETEAKKOUNT>(); });
    game.playFrames(1);
    EXPECT_EQ(game.store().get(keys::cash), 0);
    // Reading an absent key gives 0 too, so this check is what tells an erased key from one set to
    // zero.
    EXPECT_FALSE(game.store().has(keys::cash.name));
    EXPECT_FALSE(credentials.has(accessTokenName));
    EXPECT_TRUE(credentials.has("Other"));
}

TEST(DataWipe, LeavesTheSaveEmptyThoughTheMenuWasAboutToCountAMinute) {
    TestGame game;
    Ref<Object> wiping;
    game.build([&](Scene& scene) {
        Object& canvas = scene.create("canvas");
        canvas.add<nicknamevlobbi>();
        wiping = canvas.addChild("wiping");
        wiping->add<DELETEAKKOUNT>();
        // Holds the wipe back until the object is activated below, when the menu has been running
        // for a while.
        wiping->setActive(false);
    });
    // Half a second short of a minute. The 2 s played after the wipe pass that mark, so a menu
    // that went on counting would write the key again.
    game.play(59.5);
    wiping->setActive(true);
    game.play(2);
    EXPECT_FALSE(game.store().has(keys::minutesPlayed.name));
}

}  // namespace
}  // namespace cs
