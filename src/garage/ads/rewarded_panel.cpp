/*
 * Runs a rewarded ad from request to payout for all the panels, leaving the steps that differ to
 * virtual methods. LoadRewardedAd requests an ad and keeps it, ShowRewardedAd asks mayShow and
 * shows it, and onRewarded pays and then starts the panel up again. The count of watched ads is
 * one key shared by the panels, so it is read afresh before it is raised.
 */
#include "garage/ads/rewarded_panel.h"

#include "common/interval_clock.h"
#include "common/keys.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"

namespace cs {

namespace {

constexpr float notLoadedDelay = 3;  // s
constexpr int adsPerTask = 3;

}  // namespace

std::string adUnit(Engine& engine, std::string_view placement) {
    return engine.settings()["ads"][placement].text();
}

AdRequest nonPersonalisedRequest() {
    return {.extras = {{"npa", "1"}}};
}

template <class Base>
void RewardedPanel<Base>::startUp() {
    readKeys();
    AdChecking();
    this->engine().ads().initialize(*this, [](const InitializationStatus&) {});
}

template <class Base>
void RewardedPanel<Base>::AdChecking() {
    Store& store = this->store();
    const int count = store.get(keys::adsWatched);
    // With 3 stored, the count returns to 0, and the task key is written only if firstTask is 0. A
    // negative count is just reset.
    if (count >= adsPerTask) {
        const int firstTask = store.get(keys::firstTask);
        store.set(keys::adsWatched, 0);
        if (firstTask == 0) store.set(keys::threeAdsWatched, "simple key for checking task");
    } else if (count < 0) {
        store.set(keys::adsWatched, 0);
    }
    adswatched = store.get(keys::adsWatched);
}

template <class Base>
void RewardedPanel<Base>::LoadRewardedAd() {
    if (_rewardedAd) {
        _rewardedAd->destroy();
        _rewardedAd.reset();
    }
    beginWaiting();
    this->log().info("Loading the rewarded ad.");
    RewardedAd::load(this->engine().ads(), *this, adUnitId, nonPersonalisedRequest(),
                     [this](std::shared_ptr<RewardedAd> ad, const AdError& error) {
                         if (!ad) return onFailedToLoad(error);
                         this->log().info("Rewarded ad loaded with response : {}",
                                          ad->responseInfo().toString());
                         // Kept before onLoaded brings up the show button, so the button has an ad
                         // to show. After a failure the member stays empty.
                         _rewardedAd = std::move(ad);
                         onLoaded();
                     });
}

template <class Base>
void RewardedPanel<Base>::beginWaiting() {
    hideShowButton();
    // hideShowButton leaves this button as it was, so a panel that overrides this step with
    // hideShowButton alone does not hide it on a new load.
    _b_NOT_Loaded->setActive(false);
}

template <class Base>
void RewardedPanel<Base>::hideShowButton() {
    _Wait_Please->setActive(true);
    _b_Loaded->setActive(false);
    // Nothing calls it off, so the button comes 3 s after the request at the latest.
    this->after("DontLoadedFCkingAd", notLoadedDelay, [this] { _b_NOT_Loaded->setActive(true); });
}

template <class Base>
void RewardedPanel<Base>::onLoaded() {
    _b_Loaded->setActive(true);
    _b_NOT_Loaded->setActive(true);
}

template <class Base>
void RewardedPanel<Base>::onFailedToLoad(const AdError& error) {
    this->log().error("Rewarded ad failed to load an ad with error : {}", error.toString());
    _Wait_Please->setActive(false);
    this->scene().instantiate(_m_NotLoaded);
}

template <class Base>
void RewardedPanel<Base>::ShowRewardedAd() {
    // Asked even when no ad is loaded, so an override that spends something must check the ad
    // itself, as AddZeroTwoExtraDriftStars does.
    if (!mayShow()) return;
    if (_rewardedAd && _rewardedAd->canShowAd())
        _rewardedAd->show(*this, [this](const Reward& reward) { onRewarded(reward); });
}

template <class Base>
void RewardedPanel<Base>::onRewarded(const Reward& reward) {
    // Another panel may have changed the shared count since this one read it, so adswatched is
    // refreshed before 1 is added below. If it was 2, 3 is stored, and the check in startUp resets
    // it and deals with the task.
    AdChecking();
    this->log().info("Rewarded ad rewarded the user. Type: {}, amount: {}.", reward.type, reward.amount);
    grantReward();
    this->store().set(keys::adsWatched, adswatched + 1);
    // Asked after grantReward, since some overrides answer from what that payout has just decided.
    if (celebrates()) this->scene().instantiate(_panel);
    startUp();
    AdChecking();
}

// The member templates are defined in this file, so each base needs its instantiation here; a
// panel on a third base would need another line.
template class RewardedPanel<Component>;
template class RewardedPanel<IntervalClock>;

}  // namespace cs
