#pragma once

#include "platform/store/store.h"

/// The keys of the saved game. Their spelling is what existing saves hold, so it never changes.
namespace cs::keys {

// Progress.
inline constexpr StoreKey<int> cash{"cash"};
inline constexpr StoreKey<int> reputation{"repka"};
inline constexpr StoreKey<int> rating{"MMR"};
inline constexpr StoreKey<int> engineUpgrade{"boost_acceleration"};
inline constexpr StoreKey<int> gripUpgrade{"boost_grip_losing"};
inline constexpr StoreKey<int> driftStars{"drift_stars"};  ///< Towards the race pass's next level.
inline constexpr StoreFlag elitePass{"EliteActivatedRP"};

// Who the player is online. Both car keys hold a multiplayer id from the catalogue.
inline constexpr StoreKey<std::string_view> nickname{"tovik"};
inline constexpr StoreKey<int> roomCar{"selected_car"};
inline constexpr StoreKey<int> garageCar{"multiplayer_selected_car"};
inline constexpr StoreKey<int> avatar{"AvatarKA"};  ///< From 0 to 7.

// Fuel.
inline constexpr StoreKey<int> fuel{"fuel_count"};
inline constexpr StoreFlag firstFuelGranted{"First_Fuel"};
inline constexpr StoreKey<int> fuelSeconds{"LastIncrementTime"};  ///< Counted towards the next unit.
inline constexpr StoreKey<int> fuelSpent{"fuel_spentKey"};        ///< Counted towards the ten-fuel task.

// The championship: the race entered last, from 1, and the three maps while a series is running.
inline constexpr StoreKey<int> championshipRace{"turnir_racing_gg"};
inline constexpr StoreKey<int> championshipMaps[] = {
    {"first_race_map"}, {"second_race_map"}, {"third_race_map"}};

// The current run.
inline constexpr StoreKey<int> driftScore{"scores"};
inline constexpr StoreKey<int> rivalScore{"enemy"};

// The class of the next rival, in the order of `CarClass`: at most one is present.
inline constexpr StoreFlag rivalClass[] = {{"Dclass"}, {"Cclass"}, {"Bclass"}, {"Aclass"}, {"Sclass"}};

// The record of duels.
inline constexpr StoreKey<float> wins{"WINS"};
inline constexpr StoreKey<float> losses{"LOSES"};
inline constexpr StoreKey<int> winsTowardsTask{"_WINS_IZOLATOR"};
inline constexpr StoreKey<int> rankedStreak{"_WINS_RANKED_WT_LOSES"};
inline constexpr StoreFlag championshipLost{"losed_champion"};

// The tasks that are drawn, for the easy, the medium and the hard slot.
inline constexpr StoreKey<int> firstTask{"Task1"};
inline constexpr StoreKey<int> secondTask{"Task2"};
inline constexpr StoreKey<int> thirdTask{"Task3"};

// The tasks' clock, claims and counters.
inline constexpr StoreKey<int> taskSeconds{"LastIncrementTimeTask"};  ///< Counted towards the next draw.
/// The task of the easy, the medium or the hard slot has been claimed since the last draw.
inline constexpr StoreFlag slotClaimed[] = {
    {"task0type_completed"}, {"task1type_completed"}, {"task2type_completed"}};
inline constexpr StoreKey<int> soloStarts{"_SOLO_PLAY_TIMES"};
inline constexpr StoreKey<int> soloStreak{"_WINS_SOLO_WT_LOSES"};  ///< Solo runs won in a row.
inline constexpr StoreFlag threeMinutesDriven{"tsk_3minfdchecker"};
inline constexpr StoreFlag portScoreReached{"tsk_port1100scoresolochecker"};
// Tasks that are done and wait for their claim, by slot and then by their place in it.
inline constexpr StoreFlag threeAdsTask{"tsk_3ads"};
inline constexpr StoreFlag threeMinutesTask{"tsk_3minfd"};
inline constexpr StoreFlag threeSoloRunsTask{"tsk_3timesolo"};
inline constexpr StoreFlag tenFuelTask{"tsk_10fuel"};
inline constexpr StoreFlag bigScoreTask{"tsk_35kscoretm"};
inline constexpr StoreFlag portScoreTask{"tsk_port1100scoresolo"};
inline constexpr StoreFlag fiveWinsTask{"tsk_win5"};
inline constexpr StoreFlag rankedStreakTask{"tsk_3winwithoutloserank"};
inline constexpr StoreFlag soloStreakTask{"tsk_7solowinwithoutloses"};

// The race pass.
inline constexpr StoreKey<int> passLevel{"RPlevel"};  ///< Levels 1 to 10 open prizes; it rises beyond them.

// Daily rewards and promo codes.
inline constexpr StoreKey<int> calendarStarts{
    "FirstEnteringSkipDailyReward"};                    ///< Starts of the menu, from 1.
inline constexpr StoreKey<int> calendarDay{"DayRews"};  ///< Offered next, from 0.
inline constexpr StoreKey<std::string_view> calendarShownAt{"LastRewardTime"};  ///< Local date and time.
// The promo codes that have been redeemed, each once.
inline constexpr StoreFlag cashCodeUsed{"goldbeginPromoUsed"};
inline constexpr StoreFlag elitePassCodeUsed{"EliteRacePassS1PromoUsed"};
inline constexpr StoreFlag saloonCodeUsed{"BLUEFOX_STREAMER_Q_Used"};
inline constexpr StoreFlag coupeCodeUsed{"WHITE250QYTOVERDAL_used"};
inline constexpr StoreFlag reputationCodeUsed{"zumakompensacia_used"};

// The dealer, the market, the cases and the avatars.
/// The offer of each class, by its place in the class's list, in the order of `CarClass`.
inline constexpr StoreKey<int> dealerOffers[] = {{"Dshop"}, {"Cshop"}, {"Bshop"}, {"Ashop"}, {"Sshop"}};
inline constexpr StoreKey<int> dealerSeconds{"LastIncrementTimeShop"};  ///< Counted towards new offers.
inline constexpr StoreKey<int> winterBoxes{"WINTER_CASE_2025"};         ///< Unopened.
inline constexpr StoreFlag halloweenAvatar{"Unlocked_Unique_Avatar_Halloween_2024"};

// The repair service. Its parts read differently where they are absent: see `MainScriptAutoService`.
inline constexpr StoreKey<int> civicClients{"Civic_clients"};
inline constexpr StoreKey<int> racerClients{"Racers_clients"};
inline constexpr StoreKey<int> spareParts{"available_details_count"};
inline constexpr StoreKey<int> takenPartSlots{"zanyato_for_details_places", 2};
inline constexpr StoreKey<int> partSlots{"bought_for_details_places", 5};
inline constexpr StoreKey<int> serviceIncome{"AutoService_Profit"};
inline constexpr StoreKey<int> serviceSpending{"AutoService_NotProfit"};  ///< Negative.

// Advertisements.
inline constexpr StoreKey<int> adsWatched{"adswatchedKey"};   ///< Paid, from 0 to 2: the third makes a task.
inline constexpr StoreKey<int> extraCashAds{"ad_count_20k"};  ///< Towards the big payout, from 0 to 2.
inline constexpr StoreKey<int> elitePassAds{"adstilerpKey"};
inline constexpr StoreKey<int> driftStarsAdSeconds{"LastIncrementTimeDS_RP"};  ///< Of the cooldown.
inline constexpr StoreKey<int> menuStartsSinceInterstitial{"count_for_ads"};
// By the class whose lock they skip, C, B, A and S: the ads watched, and the count at the skip.
inline constexpr StoreKey<int> classSkipAds[] = {
    {"ToUnlockClassC"}, {"ToUnlockClassB"}, {"ToUnlockClassA"}, {"ToUnlockClassS"}};
inline constexpr StoreKey<int> classSkipped[] = {
    {"ClassUnlockedC"}, {"ClassUnlockedB"}, {"ClassUnlockedA"}, {"ClassUnlockedS"}};

// Task conditions that have been met.
inline constexpr StoreFlag tenFuelSpent{"tsk_10fuelchecker"};
inline constexpr StoreFlag fiveWinsReached{"tsk_win5checker"};
inline constexpr StoreFlag bigScoreReached{"tsk_35kscoretmchecker"};
inline constexpr StoreFlag threeAdsWatched{"tsk_3adschecker"};

// The tutorials.
struct Tutorial {
    StoreFlag passed, rewarded;
};
inline constexpr Tutorial controlsTutorial{{"1_guide_control_the_car"}, {"1_guide_rewarded"}};
inline constexpr Tutorial soloTutorial{{"2_guide_solo"}, {"2_guide_rewarded"}};
inline constexpr Tutorial rivalTutorial{{"3_guide_rivals"}, {"3_guide_rewarded"}};
inline constexpr Tutorial timeTutorial{{"4_guide_TA"}, {"4_guide_rewarded"}};

// Difficulty: at most one is present.
inline constexpr StoreFlag easyMode{"_easy_mode"};
inline constexpr StoreFlag mediumMode{"_medium_mode"};
inline constexpr StoreFlag hardMode{"_hard_mode"};

// First start and language.
inline constexpr StoreFlag languagePromptAnswered{"selected_language"};
inline constexpr StoreFlag enteredOnce{"First_Entering"};
inline constexpr StoreFlag english{"eng"};
inline constexpr StoreFlag russian{"rus"};

// The tuning level that the classic inventory opens at: the first that is present.
inline constexpr StoreFlag stockGroupFirst{"stock_type"};
inline constexpr StoreFlag tune1GroupFirst{"tune1_type"};
inline constexpr StoreFlag tune2GroupFirst{"tune2_type"};

// Notices.
inline constexpr StoreFlag consentRead{"ReadConsent"};
inline constexpr StoreFlag privacyPolicyRead{"New_privacy_policy_v1"};
inline constexpr StoreFlag adsAgreed{"Ads_Agreed"};
inline constexpr StoreFlag nicknamePromptAnswered{"Nickname_Prompt"};
inline constexpr std::string_view changeLogShownPrefix = "ChangeLog_";  ///< The version follows.
inline constexpr StoreFlag savingNoticeShown{"Saving_Notice"};
inline constexpr StoreKey<int> cockpitTipStarts{"Cockpit_Tip_Starts"};
inline constexpr StoreFlag cockpitTipShown{"Cockpit_Tip"};
inline constexpr StoreKey<int> startsSinceRatingPrompt{"RatingMyGame"};
inline constexpr StoreFlag ratingPromptFinished{"BoyNextDoor"};

// Signing in and the cloud. The account's token is a credential, and lives outside the store.
inline constexpr StoreFlag guestChosen{"Selected_anonymous_auth"};
inline constexpr StoreKey<int> cloudSaves{"save_count"};  ///< Backups allowed now.
inline constexpr StoreFlag cloudSavesGranted{"First_Save"};
inline constexpr StoreKey<int> cloudSaveSeconds{"LastIncrementTimeSave"};  ///< Counted towards the next one.

// Time played.
inline constexpr StoreKey<int> hoursPlayed{"hour"};
inline constexpr StoreKey<int> minutesPlayed{"minute"};

// Settings.
inline constexpr StoreKey<int> quality{"quality_graphics"};
inline constexpr StoreKey<float> drawDistance{"defaultCamDistance", 300};
inline constexpr StoreFlag gradingOn{"PostProcess_Activated"};
inline constexpr StoreFlag lensEffectsOn{"PostProcessing"};
inline constexpr StoreFlag soundOff{"NoSound"};
inline constexpr StoreFlag musicOff{"NoMusic"};
inline constexpr StoreKey<float> musicVolume{"Music_Volume", 0.5f};
inline constexpr StoreKey<int> menuMusic{"MusicSelected", 0};
inline constexpr StoreFlag minimapOff{"minimap_inactive"};
inline constexpr StoreFlag effectsOff{"DontUseEffectsPlease"};
inline constexpr StoreFlag effectsOn{"UseEffectsPlease"};
inline constexpr StoreFlag wallAvoidanceOff{"Fix_Camera_Collision_NO"};
inline constexpr StoreFlag classicInventory{"ClassicInventory"};
inline constexpr StoreFlag trafficOff{"DisableTraffic"};

// The Halloween event.
/// Candy held, in the order of `CoinType`: red, purple, lime.
inline constexpr StoreKey<int> candy[] = {{"candy_red"}, {"candy_purple"}, {"candy_lime"}};
/// How far the event hot rod has been bought: 0 nothing, 1 stock, 2 tune1, 3 tune2.
inline constexpr StoreKey<int> hotRodLevel{"HotRod_Level2024"};
// The event cars' ownership keys, which the catalogue lists too.
inline constexpr StoreFlag hotRodOwned[] = {
    {"hotrodstock_stock_was_bought"}, {"hotrod1_tune1_was_bought"}, {"hotrod2_tune2_was_bought"}};
inline constexpr StoreFlag eventSupercarOwned{"lamborginiegoistaHalloween_was_bought"};
/// 1 from a win in the night yard until the drive-off scene has paid its prize, so that a win pays once.
inline constexpr StoreKey<int> nightYardWon{"night_yard_won"};

// The New Year event. Treats and bags read 0 where absent.
inline constexpr StoreKey<int> snowflakes{"Snowflake_2025"};
inline constexpr StoreKey<int> candies{"Candy_2025"};
inline constexpr StoreKey<int> mandarines{"Mandarine_2025"};
inline constexpr StoreKey<int> candyBags{"Candy_Bag"};             ///< Unopened.
inline constexpr StoreKey<int> distanceRecord{"Record_Distance"};  ///< Metres.
inline constexpr StoreKey<int> derbyRecord{
    "Record_NY_Derby"};  ///< Seconds, of the derby and the police survival.

}  // namespace cs::keys
