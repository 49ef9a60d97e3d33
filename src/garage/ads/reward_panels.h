#pragma once

#include "common/interval_clock.h"
#include "garage/ads/rewarded_panel.h"
#include "garage/catalogue/class_locks.h"

namespace cs {

class Text;

extern template class RewardedPanel<IntervalClock>;

/// A full tank for an ad, unless the tank was full when the panel started.
class FuelNotFull : public RewardedPanel<> {
public:
    int fuel = 0;  ///< As the panel started.
    Ref<Text> _txt, _txt1;

private:
    void readKeys() override;
    bool mayShow() override;
    void grantReward() override;
};

/// 10000 cash for an ad, in free roam.
class FullMapFreeCoins : public RewardedPanel<> {
public:
    static constexpr int cashPerAd = 10000;

    Ref<Object>& _b_NotLoaded = _b_NOT_Loaded;  ///< Its own spelling of the not-loaded button.

private:
    static constexpr float notLoadedDelay = 4;  // s

    void beginWaiting() override;
    void onLoaded() override;
    void onFailedToLoad(const AdError& error) override;
    void grantReward() override;
    /// Shows the not-loaded button and message, and leaves the waiting panel up.
    void notLoaded();
};

/// 7500 cash for an ad.
class GetFreeCoins : public RewardedPanel<> {
public:
    static constexpr int cashPerAd = 7500;

private:
    void beginWaiting() override { hideShowButton(); }
    void grantReward() override;
};

/// 25000 cash for every third ad.
class GetFreeExtraCoins : public RewardedPanel<> {
public:
    static constexpr int adsPerPayout = 3;
    static constexpr int payout = 25000;

    Ref<Text> _show_count;  ///< The ads towards the next payout.

private:
    void readKeys() override;
    void grantReward() override;
    bool celebrates() const override { return paid_; }

    bool paid_ = false;
};

/// 1000 reputation for an ad.
class GetFreeReputation : public RewardedPanel<> {
public:
    static constexpr int reputationPerAd = 1000;

private:
    void beginWaiting() override { hideShowButton(); }
    void grantReward() override;
};

/// Two drift stars for an ad, once a cooldown of game time has run. The cooldown is a game clock that rests
/// when it is over, and restarts when an ad is shown.
class AddZeroTwoExtraDriftStars : public RewardedPanel<IntervalClock> {
public:
    static constexpr int starsPerAd = 2;
    static constexpr int cooldown = 180;  // s

    AddZeroTwoExtraDriftStars();

    int driftstars = 0;
    Ref<Text> _txt;  ///< The drift stars.

private:
    void readKeys() override;
    bool mayShow() override;
    void grantReward() override;
    void onIntervalOver() override;
    void restartCooldown();
};

/// The elite pass, after 25 ads.
class ElitePassAdWatch : public RewardedPanel<> {
public:
    static constexpr int adsNeeded = 25;

    int count = 0;   ///< The ads watched so far.
    Ref<Text> _txt;  ///< Shows `count`.

private:
    void readKeys() override;
    bool mayShow() override;
    void grantReward() override;
    void show();
};

/// Skips the lock of a car class after enough ads.
class SkipCarClassLock : public RewardedPanel<> {
public:
    /// The classes that have a lock.
    enum class CarClassWord { C = 0, B = 1, A = 2, S = 3 };

    static constexpr int adsNeeded[] = {2, 5, 7, 10};

    CarClassWord selectedClass = CarClassWord::C;
    int count = 0;   ///< The ads watched for that class.
    int needed = 0;  ///< The ads that skip it.
    Ref<Text> _show_count, _show_need_count;
    Ref<LockCclass> _C_Lock;
    Ref<LockBClass> _B_Lock;
    Ref<LockAClass> _A_Lock;
    Ref<LockSClass> _S_Lock;

private:
    void readKeys() override;
    void grantReward() override;
    bool celebrates() const override { return skipped_; }
    int classIndex() const;
    ClassLock& lock() const;

    bool skipped_ = false;
};

}  // namespace cs
