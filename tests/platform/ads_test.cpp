/*
 * Loads and shows ads from a small set of creatives inside a test game, and checks which callbacks
 * come, in what order and in which frame. Loading takes game time, so the helpers start a load,
 * play a little longer than the default load time and then hand over what the callback received.
 * Callbacks belong to an owner component and stop when it is destroyed. Shown ads are watched
 * through the card in the scene, and closing one early means pressing the button found there by
 * name.
 */
#include "platform/ads/ad_card.h"
#include "platform/ads/full_screen_ad.h"
#include "platform/ui/button.h"
#include "support/test_game.h"

namespace cs {
namespace {

using testing::ElementsAre;

/// Three creatives: two cars and a mode.
void useCreatives(Ads& ads) {
    ads.setCreatives([] {
        AdCampaign campaign;
        // Two creatives share "cars" and one has "racing", so a keyword can single out the chase.
        campaign.creatives = {{.headline = "Coupe", .keywords = {"cars"}},
                              {.headline = "Pickup", .keywords = {"cars"}},
                              {.headline = "Chase", .symbol = "!", .keywords = {"racing"}}};
        return campaign;
    });
}

/// Loads a rewarded ad, and plays until it has come.
std::shared_ptr<RewardedAd> loadRewarded(TestGame& game, Component& owner, const std::string& unit = "unit",
                                         const AdRequest& request = {}, AdError* error = nullptr) {
    std::shared_ptr<RewardedAd> loaded;
    // The callback writes to locals of this function, so it has to run during the play below.
    // After a failed load the result stays null and the reason is in error.
    RewardedAd::load(game.engine().ads(), owner, unit, request,
                     [&](std::shared_ptr<RewardedAd> ad, const AdError& failure) {
                         loaded = std::move(ad);
                         if (error) *error = failure;
                     });
    game.play(Ads::defaultLoadTime + 0.1);
    return loaded;
}

/// A game with those creatives, and an owner for the callbacks.
struct AdsTest : testing::Test {
    AdsTest() { useCreatives(ads); }

    std::shared_ptr<RewardedAd> loadRewarded(const std::string& unit = "unit",
                                             const AdRequest& request = {}) {
        // The qualifier is needed because the member function hides the free one of the same name.
        return cs::loadRewarded(game, owner, unit, request, &lastError);
    }

    // Null while no ad is on screen, which is how the tests see that one has closed.
    Ref<AdCard> card() {
        const auto found =
            game.scene().findObjects([](const Object& object) { return object.name == "ad-card"; });
        return found.empty() ? nullptr : found[0]->get<AdCard>();
    }
    void pressClose() {
        const auto found =
            game.scene().findObjects([](const Object& object) { return object.name == "ad-close"; });
        found.at(0)->get<Button>()->onClick();
    }

    // Must stay above ads and owner: members are initialised in this order, and both are taken
    // from the game.
    TestGame game;
    Ads& ads = game.engine().ads();
    Component& owner = game.scene().create("owner").add<Component>();
    AdError lastError;
    std::vector<std::string> heard;
};

TEST_F(AdsTest, ALoadCompletesAtTheStartOfAFrameAfterItsTime) {
    bool done = false;
    RewardedAd::load(ads, owner, "unit", {}, [&](const std::shared_ptr<RewardedAd>& ad, const AdError&) {
        done = ad != nullptr;
        EXPECT_FALSE(game.engine().clock().inStep());
    });
    // Stops 0.05 s short of the load time, and the 0.1 s below then crosses it with the time scale
    // at zero.
    game.play(Ads::defaultLoadTime - 0.05);
    EXPECT_FALSE(done);
    // Time goes on in a pause.
    game.engine().clock().setTimeScale(0);
    game.play(0.1);
    EXPECT_TRUE(done);
}

TEST_F(AdsTest, WhatCannotBeServedFailsAtOnceAndAGoneOwnerHearsNothing) {
    EXPECT_EQ(loadRewarded(""), nullptr);
    EXPECT_EQ(lastError.code, AdError::InvalidRequest);

    // A valid request with no creatives to choose from is reported as NoFill, not as a bad
    // request.
    ads.setCreatives([] { return AdCampaign{}; });
    EXPECT_EQ(loadRewarded(), nullptr);
    EXPECT_EQ(lastError.code, AdError::NoFill);

    bool heardBack = false;
    Component& passing = game.scene().create("passing").add<Component>();
    RewardedAd::load(ads, passing, "unit", {}, [&](auto, const AdError&) { heardBack = true; });
    // The load is already under way when its owner goes, so the pending callback has to be
    // dropped.
    passing.object().destroy();
    game.play(2);
    EXPECT_FALSE(heardBack);
}

TEST_F(AdsTest, KeywordsChooseTheCreativesAndExtrasAreNamedInTheResponse) {
    AdRequest request{.extras = {{"npa", "1"}}, .keywords = {"racing"}};
    // One load could draw the right creative by luck, so the request is repeated.
    for (int load = 0; load < 5; ++load) {
        const auto ad = loadRewarded("unit", request);
        EXPECT_EQ(ad->creative().headline, "Chase");
        EXPECT_EQ(ad->responseInfo().extras.at("npa"), "1");
        EXPECT_THAT(ad->responseInfo().toString(), testing::HasSubstr("npa=1"));
    }
    // A keyword that nothing shares leaves every creative in.
    std::set<std::string> seen;
    for (int load = 0; load < 20; ++load)
        seen.insert(loadRewarded("unit", {.keywords = {"boats"}})->creative().headline);
    EXPECT_EQ(seen.size(), 3u);
}

std::vector<std::string> headlinesDrawn(std::uint64_t seed) {
    // A new game for each call makes the sequence depend on the seed alone. Twelve draws from
    // three creatives allow 531441 sequences, so two seeds are unlikely to agree by chance.
    TestGame game({.seed = seed});
    useCreatives(game.engine().ads());
    Component& owner = game.scene().create("owner").add<Component>();
    std::vector<std::string> headlines;
    headlines.reserve(12);
    for (int load = 0; load < 12; ++load) headlines.push_back(loadRewarded(game, owner)->creative().headline);
    return headlines;
}

TEST(Ads, OneSeedDrawsOneSequenceOfCreatives) {
    EXPECT_EQ(headlinesDrawn(7), headlinesDrawn(7));
    EXPECT_NE(headlinesDrawn(7), headlinesDrawn(8));
}

TEST_F(AdsTest, OnlyAnAdWatchedToItsEndEarnsItsReward) {
    for (const bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched" : "closed early");
        std::optional<Reward> reward;
        heard.clear();
        const auto ad = loadRewarded();
        ad->onAdFullScreenContentOpened.add(owner, [&] { heard.emplace_back("opened"); });
        ad->onAdImpressionRecorded.add(owner, [&] { heard.emplace_back("impression"); });
        ad->onAdPaid.add(owner, [&](const AdValue& value) { heard.push_back(value.currencyCode); });
        ad->onAdFullScreenContentClosed.add(owner, [&] { heard.emplace_back("closed"); });
        ad->show(owner, [&](const Reward& earned) {
            reward = earned;
            heard.emplace_back("reward");
        });
        // Showing uses the ad up at once, before any frame has played.
        EXPECT_FALSE(ad->canShowAd());
        game.play(0.1);
        ASSERT_TRUE(card());
        EXPECT_TRUE(ads.showing());
        EXPECT_EQ(card()->countdown->text(), "Reward in 5");

        // Together with the 0.1 s above, the watched round stops 0.1 s before the end, where no
        // reward may have come yet. The other round is closed after about two seconds. The 0.4 s
        // that follow take the first past its end and give the second time to close.
        game.play(watched ? Ads::watchTime - 0.2 : 2);
        EXPECT_FALSE(reward);
        if (!watched) pressClose();
        game.play(0.4);
        EXPECT_FALSE(card());
        EXPECT_FALSE(ads.showing());
        EXPECT_EQ(reward.has_value(), watched);
        if (watched) {
            // The reward comes before the closing event, so a handler for closing can already know
            // whether it was earned.
            EXPECT_THAT(heard, ElementsAre("opened", "impression", "USD", "reward", "closed"));
        } else {
            EXPECT_THAT(heard, ElementsAre("opened", "impression", "USD", "closed"));
        }
    }
}

TEST_F(AdsTest, AnAdShowsOnceAndOneAtATime) {
    const auto interstitial = [&] {
        std::shared_ptr<InterstitialAd> loaded;
        InterstitialAd::load(ads, owner, "unit", {},
                             [&](auto ad, const AdError&) { loaded = std::move(ad); });
        game.play(Ads::defaultLoadTime + 0.1);
        return loaded;
    };
    const auto first = interstitial(), second = interstitial(), third = interstitial();
    for (const auto& ad : {first, second, third}) {
        ad->onAdFullScreenContentFailed.add(owner, [&](const AdError& error) {
            heard.push_back(std::to_string(static_cast<int>(error.code)));
        });
    }
    // Destroyed before it was ever shown, so the third has a reason of its own to fail.
    third->destroy();
    EXPECT_FALSE(third->canShowAd());

    first->show();
    second->show();
    third->show();
    first->show();
    // The second fails with 12 because the first is on screen, the third with 11 because it was
    // destroyed, and the first with 10 because it has been shown already. The last two report
    // their own state although an ad is showing, so that state takes precedence. The failures are
    // heard before another frame plays.
    EXPECT_THAT(heard, ElementsAre("12", "11", "10"));
    game.play(Ads::watchTime + 0.2);
    // The refused attempt did not use the second ad up, so it can be shown once the first has run
    // its time.
    second->show();
    EXPECT_TRUE(ads.showing());
}

TEST_F(AdsTest, OnTheMainThreadSwitchEventsWaitForTheNextFrame) {
    ads.setRaiseAdEventsOnMainThread(true);
    const auto ad = loadRewarded();
    bool opened = false;
    ad->onAdFullScreenContentOpened.add(owner, [&] { opened = true; });
    ad->show(owner, [](const Reward&) {});
    // With the switch on, show returns before its event is raised, so code that follows the call
    // cannot count on the handler having run.
    EXPECT_FALSE(opened);
    game.playFrames(1);
    EXPECT_TRUE(opened);

    bool initialised = false;
    ads.initialize(owner, [&](const InitializationStatus& status) { initialised = status.ready; });
    EXPECT_FALSE(initialised);
    game.playFrames(1);
    EXPECT_TRUE(initialised);
    EXPECT_TRUE(ads.initialized());
}

}  // namespace
}  // namespace cs
