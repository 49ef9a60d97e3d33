#pragma once

#include <memory>
#include <string>

#include "platform/ads/full_screen_ad.h"
#include "platform/scene/object.h"

namespace cs {

/// The menu's advertisement between races: it loads at every fourth start of the menu, the first time at the
/// fifth, and a button shows it.
class AfterRaceInMenu : public Component {
public:
    static constexpr int startsBetweenAds = 4;

    Ref<Object> _Wait_Please;
    Ref<Object> _b_Cancel;  ///< Comes 7 s after a load begins.
    std::string interId;
    std::string keyword;  ///< What the ad is asked to be about.
    std::shared_ptr<InterstitialAd> interstitialAd;
    int count = 0;  ///< Menu starts since the last load, as this one began.

    void LoadInterstitialAd();
    void ShowInterstitialAd();

private:
    void onStart() override;
    void listenTo(InterstitialAd& ad);
};

/// Loads the menu's advertisement whenever its object is switched on.
class TriggerAfterRace : public Component {
public:
    Ref<AfterRaceInMenu> _script;

private:
    void onEnable() override { _script->LoadInterstitialAd(); }
};

/// Chooses nothing: every placement has its one kind of ad.
class selectTypeOfAds : public Component {};

/// Only says that there is nothing to do: the panels initialise the advertisements themselves.
class AdInitialize : public Component {
    void onStart() override { log().info("nothing"); }
};

}  // namespace cs
