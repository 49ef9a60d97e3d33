/*
 * Drives the rewarded ad panels and the menu's interstitial through whole ad runs on the game's
 * own clock, and checks what each pays, counts and shows. A test stores its starting values,
 * builds a panel with addPanel, and lets watch load, show and finish or close the ad. Results are
 * read from the store, from the log and from the named message objects left in the scene. Values
 * that a panel reads at its start have to be stored before the first frame is played.
 */
#include <climits>

#include "common/keys.h"
#include "garage/ads/interstitial.h"
#include "garage/ads/reward_panels.h"
#include "platform/ads/ad_card.h"
#include "platform/ui/text.h"
#include "support/front_game.h"

namespace cs {
namespace {

// Gives the ads a single campaign with one creative. Every addPanel calls this, and a repeated
// call just sets the same campaign again.
void useCreatives(TestGame& game) {
    game.engine().ads().setCreatives([] { return AdCampaign{.creatives = {{.headline = "Coupe"}}}; });
}

/// A panel with its waiting panel, buttons and messages, as a scene gives them.
template <class Panel>
Panel& addPanel(TestGame& game, const std::string& unit = "unit") {
    useCreatives(game);
    Object& root = game.scene().create("panel");
    auto& panel = root.add<Panel>();
    panel.adUnitId = unit;
    panel._Wait_Please = root.addChild("wait");
    panel._b_Loaded = root.addChild("show");
    panel._b_NOT_Loaded = root.addChild("not-loaded");
    // Both buttons begin switched off, so that a button found on later was switched on by the
    // panel.
    panel._b_Loaded->setActive(false);
    panel._b_NOT_Loaded->setActive(false);
    // The builders can stay empty, because the tests only count these objects by name with
    // countOf.
    panel._panel = {"paid", [](Object&) {}};
    panel._m_NotLoaded = {"not-loaded-message", [](Object&) {}};
    return panel;
}

// Messages stay in the scene once made, so this is a running total over the test and not the
// number made by the last ad.
int countOf(TestGame& game, std::string_view name) {
    return static_cast<int>(
        game.scene().findObjects([&](const Object& object) { return object.name == name; }).size());
}

// Gives null when no ad is up, which the tests use to tell that nothing was shown.
Ref<AdCard> card(TestGame& game) {
    const auto cards = game.scene().findAll<AdCard>();
    return cards.empty() ? nullptr : cards[0];
}

/// Loads the panel's ad and shows it, and then watches it to its end or closes it after a second.
template <class Panel>
void watch(TestGame& game, Panel& panel, bool toTheEnd = true) {
    panel.LoadRewardedAd();
    // The extra tenth of a second takes the clock past the end of loading, so the ad is ready when
    // it is asked for.
    game.play(Ads::defaultLoadTime + 0.1);
    panel.ShowRewardedAd();
    game.play(1);
    // A panel may have refused to show an ad, and then there is no card to close.
    if (!toTheEnd && card(game)) card(game)->close();
    // The same time passes whether the ad is closed or not, which the cooldown test relies on when
    // it reads the clock.
    game.play(Ads::watchTime);
}

bool logged(TestGame& game, std::string_view line) {
    return std::ranges::count(game.logged(), line) > 0;
}

TEST(RewardedPanels, EachPaysOnlyForAnAdWatchedToItsEnd) {
    // The difference between before and after is the payout, such as 7500 cash or 1000 reputation.
    // Two cases end at a limit: cash five short of INT_MAX stops at INT_MAX instead of
    // overflowing, and fuel goes from 3 to a full 10.
    const struct {
        const char* name;
        void (*watchOne)(TestGame&, bool toTheEnd);
        StoreKey<int> key;
        int before, after;
    } cases[] = {
        {"cash", [](TestGame& game, bool end) { watch(game, addPanel<GetFreeCoins>(game), end); }, keys::cash,
         100, 7600},
        {"free roam", [](TestGame& game, bool end) { watch(game, addPanel<FullMapFreeCoins>(game), end); },
         keys::cash, INT_MAX - 5, INT_MAX},
        {"reputation", [](TestGame& game, bool end) { watch(game, addPanel<GetFreeReputation>(game), end); },
         keys::reputation, 5, 1005},
        {"fuel", [](TestGame& game, bool end) { watch(game, addPanel<FuelNotFull>(game), end); }, keys::fuel,
         3, 10},
        {"drift stars",
         [](TestGame& game, bool end) { watch(game, addPanel<AddZeroTwoExtraDriftStars>(game), end); },
         keys::driftStars, 7, 9},
    };
    for (const auto& c : cases) {
        for (const bool toTheEnd : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", c.name, toTheEnd ? "watched" : "closed early"));
            TestGame game;
            game.store().set(c.key, c.before);
            // Only the drift star panel needs this: with the whole cooldown already stored, it is
            // ready to show its ad at once.
            game.store().set(keys::driftStarsAdSeconds, AddZeroTwoExtraDriftStars::cooldown);
            c.watchOne(game, toTheEnd);
            EXPECT_FALSE(card(game));
            EXPECT_EQ(game.store().get(c.key), toTheEnd ? c.after : c.before);
            EXPECT_EQ(countOf(game, "paid"), toTheEnd ? 1 : 0);
            EXPECT_EQ(game.store().get(keys::adsWatched), toTheEnd ? 1 : 0);
        }
    }
}

TEST(RewardedPanels, TheThirdAdOfAnyPanelsMakesTheTaskIfTheFirstTaskIsTheThreeAds) {
    // No stored first task counts the same as task 0, the three ads. With task 2 the count still
    // returns to 0 after three ads, but the task is not marked. A stored -4 counts as none, so one
    // ad makes 1.
    const struct {
        std::optional<int> firstTask;
        int storedCount, ads, countAfter;
        bool task;
    } cases[] = {
        {{}, 0, 3, 0, true},  {0, 1, 2, 0, true},    {2, 0, 3, 0, false},
        {{}, 0, 2, 2, false}, {{}, -4, 1, 1, false}, {0, 9, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            fmt::format("task {}, {} stored, {} ads", c.firstTask.value_or(-1), c.storedCount, c.ads));
        TestGame game;
        if (c.firstTask) game.store().set(keys::firstTask, *c.firstTask);
        game.store().set(keys::adsWatched, c.storedCount);
        // The fuel panel shows no ad for a full tank, and it has to supply the third one here.
        game.store().set(keys::fuel, 0);
        auto& cash = addPanel<GetFreeCoins>(game);
        auto& reputation = addPanel<GetFreeReputation>(game);
        auto& fuel = addPanel<FuelNotFull>(game);
        // The panels start in this frame, and a count that is already high enough is settled
        // without an ad. The case with 9 stored and no ads rests on that.
        game.playFrames(1);
        for (int ad = 0; ad < c.ads; ++ad) {
            // The ads go round three different panels, which shows that they share one count in
            // the store.
            if (ad % 3 == 0) watch(game, cash);
            if (ad % 3 == 1) watch(game, reputation);
            if (ad % 3 == 2) watch(game, fuel);
        }
        EXPECT_EQ(game.store().get(keys::adsWatched), c.countAfter);
        EXPECT_EQ(game.store().has(keys::threeAdsWatched), c.task);
    }
}

TEST(RewardedPanels, EveryThirdExtraAdPays25000AndOnlyThatOneSaysSo) {
    TestGame game;
    auto& panel = addPanel<GetFreeExtraCoins>(game);
    panel._show_count = panel.object().addChild("count").add<Text>();
    // The count runs 1, 2 and back to 0 as the third ad pays. The fourth leaves both the cash and
    // the number of messages as they were, so it neither pays nor says anything.
    const struct {
        int count, cash, messages;
    } afterEach[] = {{1, 0, 0}, {2, 0, 0}, {0, 25000, 1}, {1, 25000, 1}};
    for (const auto& after : afterEach) {
        watch(game, panel);
        EXPECT_EQ(game.store().get(keys::extraCashAds), after.count);
        EXPECT_EQ(panel._show_count->text(), std::to_string(after.count));
        EXPECT_EQ(game.store().get(keys::cash), after.cash);
        EXPECT_EQ(countOf(game, "paid"), after.messages);
    }
}

TEST(RewardedPanels, TheTwentyFifthAdUnlocksTheElitePassAndLaterOnesShowNothing) {
    TestGame game;
    // From 23 the first ad makes 24, one short, and the second makes 25 and unlocks the pass.
    game.store().set(keys::elitePassAds, 23);
    auto& panel = addPanel<ElitePassAdWatch>(game);
    watch(game, panel);
    EXPECT_FALSE(game.store().has(keys::elitePass));
    watch(game, panel);
    EXPECT_EQ(game.store().get(keys::elitePassAds), 25);
    EXPECT_EQ(game.store().getString(keys::elitePass.name), "genius");

    // With the count past 25 and the pass taken away, no ad comes, yet the pass is stored again.
    game.store().erase(keys::elitePass);
    game.store().set(keys::elitePassAds, 26);
    panel.LoadRewardedAd();
    game.play(Ads::defaultLoadTime + 0.1);
    panel.ShowRewardedAd();
    // A tenth of a second is short enough that an ad, had one been shown, would still be up.
    game.play(0.1);
    EXPECT_FALSE(card(game));
    EXPECT_TRUE(game.store().has(keys::elitePass));
}

TEST(RewardedPanels, OnlyAShownAdSpendsTheDriftStarCooldownWhichThenRunsAgain) {
    TestGame game;
    game.store().set(keys::driftStarsAdSeconds, AddZeroTwoExtraDriftStars::cooldown);
    auto& panel = addPanel<AddZeroTwoExtraDriftStars>(game);
    // A start in the ready state passes the interval once more, and rests.
    game.play(1.1);
    EXPECT_TRUE(logged(game, "Теперь доступно 2 очка дрифта!"));
    EXPECT_TRUE(panel.resting());

    // Nothing has been loaded, so no ad appears, and the stored time must still be the full
    // cooldown three seconds later.
    panel.ShowRewardedAd();
    game.play(3);
    EXPECT_EQ(game.store().get(keys::driftStarsAdSeconds), AddZeroTwoExtraDriftStars::cooldown);

    // The ad is closed after a second, and five more pass.
    watch(game, panel, false);
    EXPECT_EQ(game.store().get(keys::driftStars), 0);
    // The ad pays nothing when closed, but showing it has restarted the clock: one second before
    // the close and five after it make 6, give or take one tick.
    EXPECT_NEAR(game.store().get(keys::driftStarsAdSeconds), 6, 1);
    EXPECT_FALSE(panel.resting());
    game.play(AddZeroTwoExtraDriftStars::cooldown);
    EXPECT_TRUE(panel.resting());

    // A payout five seconds in restarts the clock, which keeps to one tick a second.
    watch(game, panel);
    EXPECT_EQ(game.store().get(keys::driftStars), 2);
    game.play(10);
    // The watch runs about a second beyond the payout, and ten more seconds make 11. A second
    // clock left running beside the first would give about twice that.
    EXPECT_NEAR(game.store().get(keys::driftStarsAdSeconds), 11, 1);
    game.engine().shutDown();
    // Shutting down in the middle of a cooldown has to leave the panel's current time in the
    // store, so that the wait is not lost.
    EXPECT_EQ(game.store().get(keys::driftStarsAdSeconds), panel.timeSinceLastIncrementInSeconds);
}

TEST(RewardedPanels, AFullTankAtTheStartShowsNoFuelAdUntilThePanelStartsAgain) {
    TestGame game;
    game.store().set(keys::fuel, 10);
    auto& full = addPanel<FuelNotFull>(game);
    watch(game, full);
    EXPECT_TRUE(logged(game, "Fuel is full"));
    EXPECT_EQ(game.store().get(keys::adsWatched), 0);

    // The panel above keeps what it read at its start, so a new one is added after the store has
    // changed.
    game.store().set(keys::fuel, 2);
    auto& other = addPanel<FuelNotFull>(game);
    watch(game, other);
    EXPECT_EQ(game.store().get(keys::fuel), 10);
    EXPECT_EQ(other.fuel, 10);
    // The payout set the panel's own fuel field to 10, and it goes by that field. The 4 stored now
    // goes unnoticed, no ad is shown and the store stays at 4.
    game.store().set(keys::fuel, 4);
    watch(game, other);
    EXPECT_EQ(game.store().get(keys::fuel), 4);
}

TEST(RewardedPanels, ASlowAdBringsTheNotLoadedButtonAndAFailedOneTheMessage) {
    TestGame game;
    // Loading takes longer than either panel waits: the first shows its button after 3 seconds and
    // the island one after 4. The steps of 2.9, 0.2 and 1 stop just before and just after those
    // moments, and the last 6 pass the tenth second, when the ad arrives after all.
    game.engine().ads().loadTime = 10;
    auto& slow = addPanel<GetFreeCoins>(game);
    auto& slowOnTheIsland = addPanel<FullMapFreeCoins>(game);
    slow.LoadRewardedAd();
    slowOnTheIsland.LoadRewardedAd();
    EXPECT_TRUE(slow._Wait_Please->activeSelf());
    EXPECT_FALSE(slow._b_Loaded->activeSelf());
    game.play(2.9);
    EXPECT_FALSE(slow._b_NOT_Loaded->activeSelf());
    game.play(0.2);
    EXPECT_TRUE(slow._b_NOT_Loaded->activeSelf());
    EXPECT_FALSE(slowOnTheIsland._b_NotLoaded->activeSelf());
    game.play(1);
    EXPECT_TRUE(slowOnTheIsland._b_NotLoaded->activeSelf());
    EXPECT_EQ(countOf(game, "not-loaded-message"), 1);
    game.play(6);
    EXPECT_TRUE(slow._b_Loaded->activeSelf());

    // A failure is logged as an error. On the island the waiting panel stays, and the message comes again.
    auto& failing = addPanel<GetFreeCoins>(game, "");
    auto& failingOnTheIsland = addPanel<FullMapFreeCoins>(game, "");
    failing.LoadRewardedAd();
    failingOnTheIsland.LoadRewardedAd();
    game.play(0.1);
    EXPECT_EQ(game.takeErrors().size(), 2u);
    EXPECT_FALSE(failing._Wait_Please->activeSelf());
    EXPECT_TRUE(failingOnTheIsland._Wait_Please->activeSelf());
    // One message was there from the slow ads, and each of the two failures adds one. The fourth,
    // after four more seconds, is the island panel's repeat.
    EXPECT_EQ(countOf(game, "not-loaded-message"), 3);
    game.play(4);
    EXPECT_EQ(countOf(game, "not-loaded-message"), 4);
}

TEST(RewardedPanels, TheFifthAdOnTheBSkipSkipsTheLockAtOnce) {
    TestGame game;
    Object& page = game.scene().create("class B");
    // The page is off while the lock is put together, and comes on once the lock has the objects
    // it refers to.
    page.setActive(false);
    auto& lock = page.add<LockBClass>();
    lock._type = page.addChild("owned").add<Text>();
    lock._carClassLock = page.addChild("lock");
    page.setActive(true);
    auto& skip = addPanel<SkipCarClassLock>(game);
    skip.selectedClass = SkipCarClassLock::CarClassWord::B;
    skip._B_Lock = lock;
    skip._show_count = skip.object().addChild("count").add<Text>();
    skip._show_need_count = skip.object().addChild("needed").add<Text>();
    // Index 1 belongs to class B, the class selected above. Three ads stored leave two to watch:
    // the first makes 4 and changes nothing else, the second makes 5 and opens the lock.
    game.store().set(keys::classSkipAds[1], 3);
    game.playFrames(1);
    EXPECT_EQ(skip._show_need_count->text(), "/ 5");
    EXPECT_EQ(skip._show_count->text(), "3");

    watch(game, skip);
    EXPECT_EQ(game.store().get(keys::classSkipAds[1]), 4);
    EXPECT_TRUE(lock._carClassLock->activeSelf());
    EXPECT_EQ(countOf(game, "paid"), 0);
    watch(game, skip);
    EXPECT_EQ(game.store().get(keys::classSkipped[1]), 5);
    // The lock goes away while its page stays open, through the reference given to the skip panel.
    EXPECT_FALSE(lock._carClassLock->activeSelf());
    EXPECT_EQ(skip._show_count->text(), "5");
    EXPECT_EQ(countOf(game, "paid"), 1);
}

TEST(AdBreak, TheMenuLoadsTheAdAtItsFifthStartAndThenAtEveryFourth) {
    // The count goes back to 1 and not to 0 when the ad loads, so the start that loads is already
    // the first of the next round. That is why the first ad takes five starts and later ones four.
    const struct {
        int count;
        bool loads;
    } starts[] = {{1, false}, {2, false}, {3, false}, {4, false}, {1, true},
                  {2, false}, {3, false}, {4, false}, {1, true}};
    FrontGame game("menu");
    for (const auto& start : starts) {
        // The game already begins in the menu, which is the first start. Comparing addresses picks
        // out the first element, so that the menu is not entered twice for it.
        if (&start != starts) game.enter("menu");
        game.play(Ads::defaultLoadTime);
        EXPECT_EQ(game.store().get(keys::menuStartsSinceInterstitial), start.count);
        EXPECT_EQ(static_cast<bool>(game.shown("interstitial")), start.loads);
        const Ref<AfterRaceInMenu> ad = game.scene().find<AfterRaceInMenu>();
        EXPECT_EQ(ad->interstitialAd != nullptr, start.loads);
    }
}

}  // namespace
}  // namespace cs
