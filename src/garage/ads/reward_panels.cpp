/*
 * Gives each reward panel its own payout and, where it has one, its own condition for showing an
 * ad. The base class drives these overrides: readKeys at start and after each payout, mayShow
 * before an ad is shown, and grantReward once it has been earned. Progress lives in the store, and
 * the members are copies for the labels and for later decisions.
 */
#include "garage/ads/reward_panels.h"

#include "common/fuel_tank.h"
#include "common/wallet.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace cs {

namespace {

void setNumber(const Ref<Text>& text, int number) {
    if (text) text->setNumber(number);
}

}  // namespace

void FuelNotFull::readKeys() {
    fuel = FuelTank::unitsIn(store());
}

// Judges by the level read at start or after the last payout, not by the tank as it is now. A
// payout fills the tank and readKeys then runs again, so a second ad is refused.
bool FuelNotFull::mayShow() {
    if (fuel < FuelTank::capacity) return true;
    log().info("Fuel is full");
    return false;
}

void FuelNotFull::grantReward() {
    FuelTank(store()).fill();
    setNumber(_txt, FuelTank::capacity);
    setNumber(_txt1, FuelTank::capacity);
}

// Replaces the base step entirely, with a 4 s timer under its own name that onLoaded can cancel.
void FullMapFreeCoins::beginWaiting() {
    _Wait_Please->setActive(true);
    _b_Loaded->setActive(false);
    after("NotLoadedAd", notLoadedDelay, [this] { notLoaded(); });
}

void FullMapFreeCoins::onLoaded() {
    // Without this, a load that finishes within 4 s would still be followed by the not-loaded
    // message.
    cancel("NotLoadedAd");
    RewardedPanel::onLoaded();
}

void FullMapFreeCoins::onFailedToLoad(const AdError& error) {
    log().error("Rewarded ad failed to load an ad with error : {}", error.toString());
    notLoaded();
}

void FullMapFreeCoins::notLoaded() {
    _b_NotLoaded->setActive(true);
    scene().instantiate(_m_NotLoaded);
}

void FullMapFreeCoins::grantReward() {
    Wallet(store()).earn(cashPerAd);
    log().info("Пользователь получил награду");
}

void GetFreeCoins::grantReward() {
    Wallet(store()).earn(cashPerAd);
    log().info("Пользователь получил награду");
}

void GetFreeExtraCoins::readKeys() {
    setNumber(_show_count, store().get(keys::extraCashAds));
}

void GetFreeExtraCoins::grantReward() {
    const int before = store().get(keys::extraCashAds);
    // Tested on the count before this ad: 0 becomes 1, 1 becomes 2, and at 2 this is the third ad,
    // which pays and returns the count to 0. The result is kept because the base asks celebrates()
    // after this method, when the stored count no longer tells.
    paid_ = before >= adsPerPayout - 1;
    if (paid_) {
        store().set(keys::extraCashAds, 0);
        Wallet(store()).earn(payout);
    } else {
        store().set(keys::extraCashAds, before + 1);
    }
    setNumber(_show_count, store().get(keys::extraCashAds));
}

void GetFreeReputation::grantReward() {
    store().add(keys::reputation, reputationPerAd);
    log().info("Пользователь получил награду");
}

AddZeroTwoExtraDriftStars::AddZeroTwoExtraDriftStars()
    : RewardedPanel(keys::driftStarsAdSeconds, cooldown, AtInterval::Rests) {}

void AddZeroTwoExtraDriftStars::readKeys() {
    driftstars = store().get(keys::driftStars);
    setNumber(_txt, driftstars);
    // This runs again after each payout, so the clock is stopped before it is started. The stored
    // seconds are left as they are, unlike in restartCooldown.
    stopCounting();
    startCounting();
}

bool AddZeroTwoExtraDriftStars::mayShow() {
    // Only an ad that is shown spends the cooldown, which runs again at once, even if the ad is closed early.
    if (!resting() || !_rewardedAd || !_rewardedAd->canShowAd()) return false;
    restartCooldown();
    return true;
}

void AddZeroTwoExtraDriftStars::grantReward() {
    driftstars = store().add(keys::driftStars, starsPerAd);
    setNumber(_txt, driftstars);
    // The cooldown began when the ad was shown and begins again here, so the time spent watching
    // does not count towards it.
    restartCooldown();
}

void AddZeroTwoExtraDriftStars::onIntervalOver() {
    log().info("Теперь доступно 2 очка дрифта!");
}

void AddZeroTwoExtraDriftStars::restartCooldown() {
    store().set(keys::driftStarsAdSeconds, 0);
    stopCounting();
    startCounting();
}

void ElitePassAdWatch::readKeys() {
    count = store().get(keys::elitePassAds);
    show();
}

bool ElitePassAdWatch::mayShow() {
    AdChecking();
    count = store().get(keys::elitePassAds);
    if (count <= adsNeeded) return true;
    store().set(keys::elitePass, "genius");
    return false;
}

void ElitePassAdWatch::grantReward() {
    count = store().add(keys::elitePassAds, 1);
    show();
    // The 25th payout raises the count from 24 to 25 and stores the pass at once.
    if (count >= adsNeeded) store().set(keys::elitePass, "genius");
}

void ElitePassAdWatch::show() {
    setNumber(_txt, count);
}

void SkipCarClassLock::readKeys() {
    needed = adsNeeded[classIndex()];
    count = store().get(keys::classSkipAds[classIndex()]);
    if (_show_need_count) _show_need_count->setText(fmt::format("/ {}", needed));
    setNumber(_show_count, count);
}

void SkipCarClassLock::grantReward() {
    const int index = classIndex();
    count = store().add(keys::classSkipAds[index], 1);
    // For class A the index is 2 and 7 ads are needed: a stored 6 becomes 7 and the lock is
    // skipped. Later ads for that class still satisfy the test, so they bring the success message
    // too.
    skipped_ = count >= adsNeeded[index];
    if (skipped_) {
        // Stored before Check runs, so that a check reading this key finds the skip.
        store().set(keys::classSkipped[index], count);
        lock().Check();
    }
    setNumber(_show_count, count);
}

int SkipCarClassLock::classIndex() const {
    const auto index = static_cast<int>(selectedClass);
    // The index goes into adsNeeded and two arrays of keys, so a value outside 0 to 3 has to throw
    // before any of them is read.
    if (index < 0 || index >= static_cast<int>(std::size(adsNeeded)))
        throw SceneError(fmt::format("No class lock {} to skip", index));
    return index;
}

ClassLock& SkipCarClassLock::lock() const {
    switch (selectedClass) {
        case CarClassWord::C: return *_C_Lock;
        case CarClassWord::B: return *_B_Lock;
        case CarClassWord::A: return *_A_Lock;
        case CarClassWord::S: return *_S_Lock;
    }
    throw SceneError("No class lock to skip");
}

}  // namespace cs
