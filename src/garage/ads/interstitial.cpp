/*
 * Counts the starts of the menu in the store and, when enough have passed, loads a full-screen ad
 * behind a waiting panel. Loading and showing are separate steps: the load callback keeps the ad
 * in a member, and ShowInterstitialAd uses whatever that member holds. TriggerAfterRace calls the
 * load directly, so such a load neither reads nor changes the count.
 */
#include "garage/ads/interstitial.h"

#include "common/keys.h"
#include "garage/ads/rewarded_panel.h"
#include "platform/engine.h"

namespace cs {

namespace {

constexpr float cancelDelay = 7;  // s

}  // namespace

void AfterRaceInMenu::onStart() {
    Ads& ads = engine().ads();
    ads.setRaiseAdEventsOnMainThread(true);
    ads.initialize(*this, [this](const InitializationStatus&) { log().info("Ads Initialised !!"); });

    count = store().get(keys::menuStartsSinceInterstitial);
    if (count < startsBetweenAds) {
        store().set(keys::menuStartsSinceInterstitial, count + 1);
        return;
    }
    // This start is already counted, hence 1 and not 0. From 0, four starts store 1, 2, 3 and 4
    // and the fifth loads; from 1, three starts store 2, 3 and 4 and the fourth loads.
    store().set(keys::menuStartsSinceInterstitial, 1);
    LoadInterstitialAd();
}

void AfterRaceInMenu::LoadInterstitialAd() {
    // One ad is held at a time, so the old one is destroyed before the next is requested. Until
    // the new one arrives the member is empty and ShowInterstitialAd only logs.
    if (interstitialAd) {
        interstitialAd->destroy();
        interstitialAd.reset();
    }
    _Wait_Please->setActive(true);
    _b_Cancel->setActive(false);
    // The result of the load does not touch this timer, so the cancel button comes after a success
    // and a failure alike.
    after("LoadedOrNo", cancelDelay, [this] { _b_Cancel->setActive(true); });

    AdRequest request = nonPersonalisedRequest();
    request.keywords.insert(keyword);
    InterstitialAd::load(engine().ads(), *this, interId, request,
                         [this](std::shared_ptr<InterstitialAd> ad, const AdError& error) {
                             if (!ad) return log().info("Interstitial ad failed to load{}", error.toString());
                             log().info("Interstitial ad loaded !!{}", ad->responseInfo().toString());
                             interstitialAd = std::move(ad);
                             listenTo(*interstitialAd);
                         });
}

void AfterRaceInMenu::listenTo(InterstitialAd& ad) {
    ad.onAdPaid.add(*this, [this](const AdValue& value) {
        log().info("Interstitial ad paid {} {}.", value.valueMicros, value.currencyCode);
    });
    ad.onAdImpressionRecorded.add(*this, [this] { log().info("Interstitial ad recorded an impression."); });
    ad.onAdClicked.add(*this, [this] { log().info("Interstitial ad was clicked."); });
    ad.onAdFullScreenContentOpened.add(*this,
                                       [this] { log().info("Interstitial ad full screen content opened."); });
    ad.onAdFullScreenContentClosed.add(*this,
                                       [this] { log().info("Interstitial ad full screen content closed."); });
    ad.onAdFullScreenContentFailed.add(*this, [this](const AdError& error) {
        log().error("Interstitial ad failed to open full screen content with error : {}", error.toString());
    });
}

void AfterRaceInMenu::ShowInterstitialAd() {
    if (interstitialAd && interstitialAd->canShowAd()) {
        interstitialAd->show();
    } else {
        log().info("Intersititial ad not ready!!");
    }
}

}  // namespace cs
