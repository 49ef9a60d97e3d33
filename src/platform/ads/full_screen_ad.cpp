/*
 * Turns a loaded advertisement into something shown once, and what happens to its card into
 * events. Loading asks `Ads` for an ad and wraps the answer in a shared object; showing checks the
 * state, hands the card to `Ads` and passes the outcome on through `end`. Callbacks hold the ad
 * weakly, so the caller has to keep it until the card closes, or the remaining events and the
 * reward are dropped.
 */
#include "platform/ads/full_screen_ad.h"

namespace cs {

namespace {

/// The ads are the game's own, so an impression earns nothing.
const AdValue houseValue{0, "USD"};

template <class Ad, class Callback>
void loadAd(Ads& ads, Component& owner, const std::string& unitId, const AdRequest& request, Callback done) {
    ads.request(owner, unitId, request,
                [&ads, done = std::move(done)](std::optional<LoadedAd> loaded, const AdError& error) {
                    done(loaded ? std::make_shared<Ad>(ads, std::move(*loaded)) : nullptr, error);
                });
}

}  // namespace

void FullScreenAd::present(bool rewarded, std::function<void()> watched) {
    const std::weak_ptr<FullScreenAd> self = weak_from_this();
    const auto fail = [&](AdError::Code code, std::string why) {
        ads_.raise([self, error = AdError{code, std::move(why)}] {
            if (const auto ad = self.lock()) ad->onAdFullScreenContentFailed(error);
        });
    };
    // An ad both shown and destroyed reports `AlreadyShown`, as that is checked first. A refusal
    // changes no state, so an ad turned away as `Busy` can be tried again.
    if (shown_) return fail(AdError::AlreadyShown, "The ad has already been shown.");
    if (destroyed_) return fail(AdError::NotReady, "The ad has been destroyed.");
    if (ads_.showing()) return fail(AdError::Busy, "Another ad is being shown.");

    shown_ = true;
    ads_.present(
        loaded_, rewarded,
        [self, watched = std::move(watched)](bool toTheEnd) {
            if (const auto ad = self.lock()) ad->end(toTheEnd, watched);
        },
        [&ads = ads_, self] {
            ads.raise([self] {
                if (const auto ad = self.lock()) ad->onAdClicked();
            });
        });
    // One function for all three keeps them in this order, also when events wait for the next
    // frame.
    ads_.raise([self] {
        if (const auto ad = self.lock()) {
            ad->onAdFullScreenContentOpened();
            ad->onAdImpressionRecorded();
            ad->onAdPaid(houseValue);
        }
    });
}

void FullScreenAd::end(bool watched, const std::function<void()>& onWatched) {
    const std::weak_ptr<FullScreenAd> self = weak_from_this();
    // Raised ahead of the closing, and without the weak pointer: from here on the reward no longer
    // depends on the ad. An interstitial passes an empty function, which is skipped.
    if (watched && onWatched) ads_.raise(onWatched);
    ads_.raise([self] {
        if (const auto ad = self.lock()) ad->onAdFullScreenContentClosed();
    });
}

void RewardedAd::load(Ads& ads, Component& owner, const std::string& unitId, const AdRequest& request,
                      LoadCallback done) {
    loadAd<RewardedAd>(ads, owner, unitId, request, std::move(done));
}

void RewardedAd::show(Component& owner, RewardCallback earned) {
    present(true, [owner = Ref<Component>(owner), earned = std::move(earned)] {
        if (owner) owner->guarded([&] { earned(reward); });
    });
}

void InterstitialAd::load(Ads& ads, Component& owner, const std::string& unitId, const AdRequest& request,
                          LoadCallback done) {
    loadAd<InterstitialAd>(ads, owner, unitId, request, std::move(done));
}

void InterstitialAd::show() {
    present(false, {});
}

}  // namespace cs
