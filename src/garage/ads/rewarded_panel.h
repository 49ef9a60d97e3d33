#pragma once

#include <memory>
#include <string>

#include "platform/ads/full_screen_ad.h"
#include "platform/scene/object.h"

namespace cs {

class Engine;

/// The ad unit of a placement: the setting `ads.<placement>`.
std::string adUnit(Engine& engine, std::string_view placement);

/// What every advertisement asks for: ads that are not personalised.
AdRequest nonPersonalisedRequest();

/// A panel that pays for a rewarded advertisement, watched to its end. The eight panels differ only in what
/// they pay, when they may show an ad, and a few steps of loading. `Base` is `Component`, or the game clock
/// for a panel with a cooldown.
///
/// Every panel also counts the ads that all of them have paid for (`AdChecking`): the third makes the
/// three-ads task if that is the first task.
template <class Base = Component>
class RewardedPanel : public Base {
public:
    std::string adUnitId;
    Ref<Object> _Wait_Please;
    Ref<Object> _b_Loaded;      ///< Shows the loaded ad.
    Ref<Object> _b_NOT_Loaded;  ///< Comes with a load, or 3 s after the request if that is sooner.
    Template _panel;            ///< The success message.
    Template _m_NotLoaded;
    int adswatched = 0;  ///< The shared count, as last read.
    std::shared_ptr<RewardedAd> _rewardedAd;

    void LoadRewardedAd();
    void ShowRewardedAd();
    /// Restarts the shared count once it has passed 2, and makes the task then if it is due.
    void AdChecking();

protected:
    using Base::Base;

    /// Reads the panel's keys, counts and initialises the advertisements. It runs again after each payout.
    void startUp();
    /// The loading steps that one panel does its own way.
    virtual void beginWaiting();
    virtual void onLoaded();
    virtual void onFailedToLoad(const AdError& error);
    /// Hides the show button and arms the not-loaded button.
    void hideShowButton();

private:
    void onStart() override { startUp(); }
    virtual void readKeys() {}
    /// Whether the panel may show its ad now. Only then is the ad shown.
    virtual bool mayShow() { return true; }
    virtual void grantReward() = 0;
    /// Whether this payout brings the success message.
    virtual bool celebrates() const { return true; }

    void onRewarded(const Reward& reward);
};

extern template class RewardedPanel<Component>;

}  // namespace cs
