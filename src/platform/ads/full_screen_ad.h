#pragma once

#include <memory>

#include "platform/ads/ads.h"
#include "platform/scene/event.h"

namespace cs {

/// A loaded advertisement that covers the screen when it is shown, once. Its events come as `Ads` raises
/// them: from where they happen, or at the next frame's start.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    FullScreenAd(Ads& ads, LoadedAd loaded) : ads_(ads), loaded_(std::move(loaded)) {}
    virtual ~FullScreenAd() = default;

    /// Until it has been shown or destroyed.
    bool canShowAd() const { return !shown_ && !destroyed_; }
    /// Lets it go: it can no longer be shown. A card already on screen plays on.
    void destroy() { destroyed_ = true; }
    const ResponseInfo& responseInfo() const { return loaded_.info; }
    const AdCreative& creative() const { return loaded_.creative; }

    Event<AdValue> onAdPaid;
    Event<> onAdImpressionRecorded;
    Event<> onAdClicked;
    Event<> onAdFullScreenContentOpened;
    Event<> onAdFullScreenContentClosed;
    Event<AdError> onAdFullScreenContentFailed;

protected:
    /// Shows the card, or raises the failure. `watched` runs after it has been watched to its end.
    void present(bool rewarded, std::function<void()> watched);

private:
    void end(bool watched, const std::function<void()>& onWatched);

    Ads& ads_;
    LoadedAd loaded_;
    bool shown_ = false;
    bool destroyed_ = false;
};

/// An advertisement that pays the player for watching it to its end.
class RewardedAd : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, const AdError&)>;
    using RewardCallback = std::function<void(const Reward&)>;

    /// What each ad earns.
    static inline const Reward reward{"reward", 1};

    using FullScreenAd::FullScreenAd;

    /// `done` gets the ad, or none and the error.
    static void load(Ads& ads, Component& owner, const std::string& unitId, const AdRequest& request,
                     LoadCallback done);
    /// `earned` runs, as a callback of `owner`, if the player watches it to its end.
    void show(Component& owner, RewardCallback earned);
};

/// An advertisement between two things that the player does.
class InterstitialAd : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, const AdError&)>;

    using FullScreenAd::FullScreenAd;

    static void load(Ads& ads, Component& owner, const std::string& unitId, const AdRequest& request,
                     LoadCallback done);
    void show();
};

}  // namespace cs
