/*
 * Names the stored values that belong to a cloud backup and converts each of them to text and
 * back. The keys come in three lists, one for each type, and a caller passes a key together with
 * the type of its list. `textOf` reads the store and writes a marker for a key that is not there;
 * `restore` does the reverse and reports whether it changed the store. Text that does not parse as
 * a whole is refused, so a damaged entry leaves the present value alone.
 */
#include "frontend/account/cloud_lists.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace cs::cloud {

namespace {

// A backup knows a value by its place in the list, so a key that is inserted, removed or moved
// would shift all those after it onto the wrong values. New keys go at the end. The spelling is
// part of the key, odd or not: a corrected name would no longer find what is stored under the old
// one.
constexpr std::string_view strings[] = {
    // Rewards claimed.
    "rew_coins_1", "rew_coins_2", "rew_coins_3", "rew_coins_4", "rew_coins_5", "rew_coins_6", "rew_coins_7",
    "rew_coins_8", "rew_mazdarx7fd_stock", "rew_mazdarx7fc_stock", "rew_mazdarx7fd_tune1",
    "rew_mazdarx7fd_tune2", "rew_mazdarx7fc_tune1", "rew_nissansilvias15_stock", "rew_nissansilvias15_tune1",
    "rew_nissansilvias15_tune2", "rew_mazdarx7fc_tune2", "rew_toyotasupramk4_stock",
    "rew_toyotasupramk4_tune1", "rew_toyotasupramk4_tune2",
    // The nickname, an avatar and the achievements.
    "tovik", "Unlocked_Unique_Avatar_Halloween_2024", "ach_champ", "ach_legend", "ach_elite", "ach_rich",
    "ach_pro", "can_get_ach_profi", "can_get_ach_rich", "can_get_ach_elite", "can_get_ach_legend",
    "can_get_ach_champion",
    // Wheels and cars bought.
    "_wheel_nonchrome_bought", "_wheel_chrome_bought", "_wheel_ornament_bought", "_wheel_offroad1_bought",
    "_wheel_offroad2_bought", "_wheel_spici1_bought", "_wheel_spici2_bought", "_wheel_sport1_bought",
    "_wheel_sport2_bought", "mitubishilancerevo_tune1_was_bought", "mitubishilancerevo_tune2_was_bought",
    "mazdarx8_stock_was_bought", "mazdarx8_tune1_was_bought", "mazdarx8_tune2_was_bought",
    "toyotatruenoAE86_stock_was_bought", "toyotatruenoAE86_tune1_was_bought",
    "toyotatruenoAE86_tune2_was_bought", "nissan240sx_stock_was_bought", "nissan240sx_tune1_was_bought",
    "nissan240sx_tune2_was_bought", "daewoonexia1_stock_was_bought", "daewoonexia1_tune1_was_bought",
    "daewoonexia1_tune2_was_bought", "mazdarx7fc_stock_was_bought", "mazdarx7fc_tune1_was_bought",
    "mazdarx7fc_tune2_was_bought", "mazdarx7fd_stock_was_bought", "mazdarx7fd_tune1_was_bought",
    "mazdarx7fd_tune2_was_bought", "skylineR34_stock_was_bought", "skylineR34_tune1_was_bought",
    "skylineR34_tune2_was_bought", "bmwE30_stock_was_bought", "bmwE30_tune1_was_bought",
    "bmwE30_tune2_was_bought", "mersedesOld_stock_was_bought", "mersedesOld_tune1_was_bought",
    "mersedesOld_tune2_was_bought", "pontiagGTO_stock_was_bought", "pontiagGTO_tune1_was_bought",
    "pontiagGTO_tune2_was_bought", "nissansilvias15_stock_was_bought", "nissansilvias15_tune1_was_bought",
    "nissansilvias15_tune2_was_bought", "chevrolettepickup_stock_was_bought",
    "chevrolettepickup_tune1_was_bought", "chevrolettepickup_tune2_was_bought", "hammer_stock_was_bought",
    "hammer_tune1_was_bought", "hammer_tune2_was_bought", "fordMustang_stock_was_bought",
    "fordMustang_tune1_was_bought", "fordMustang_tune2_was_bought", "lexusis300_stock_was_bought",
    "lexusis300_tune1_was_bought", "lexusis300_tune2_was_bought", "toyotasupramk4_stock_was_bought",
    "toyotasupramk4_tune1_was_bought", "toyotasupramk4_tune2_was_bought", "lotuselice_stock_was_bought",
    "lotuselice_tune1_was_bought", "lotuselice_tune2_was_bought", "lamborginigalardo_stock_was_bought",
    "lamborginigalardo_tune1_was_bought", "lamborginigalardo_tune2_was_bought",
    "dodgechallenger_stock_was_bought", "dodgechallenger_tune1_was_bought",
    "dodgechallenger_tune2_was_bought", "mersedesmclaren_stock_was_bought",
    "mersedesmclaren_tune1_was_bought", "mersedesmclaren_tune2_was_bought",
    "lamborginiegoista_stock_was_bought", "lamborginiegoista_tune1_was_bought",
    "lamborginiegoista_tune2_was_bought", "lamborginiegoistaHalloween_was_bought",
    "hotrodstock_stock_was_bought", "hotrod1_tune1_was_bought", "hotrod2_tune2_was_bought",
    "UNIQUE_bmw_m5_f90_was_bought", "UNIQUE_chevrolette_pickup_ny2025",
    // Events and promo codes.
    "ny2025_used", "goldbeginPromoUsed", "EliteRacePassS1PromoUsed", "BLUEFOX_STREAMER_Q_Used",
    "LastWinterBoxes2025_used",
    // More cars.
    "corvettec6_stock_was_bought", "corvettec6_tune1_was_bought", "corvettec6_tune2_was_bought",
    "velmorin180sx_was_bought",
    // Appended later, so that older backups keep their places.
    "mersedesvolchok_stock_was_bought", "mersedesvolchok_tune1_was_bought",
    "mersedesvolchok_tune2_was_bought"};

// These are read with `getInt` and parsed as whole numbers, so a backup holding "2.5" for one of
// them is refused.
constexpr std::string_view ints[] = {"_WINS_IZOLATOR",
                                     "LastIncrementTimeSave",
                                     "LastIncrementTime",
                                     "fuel_count",
                                     "cash",
                                     "minute",
                                     "hour",
                                     "EliteActivatedRP",
                                     "drift_stars",
                                     "RPlevel",
                                     "AvatarKA",
                                     "MMR",
                                     "boost_acceleration",
                                     "boost_grip_losing",
                                     "repka",
                                     "ClassUnlockedC",
                                     "ClassUnlockedB",
                                     "ClassUnlockedA",
                                     "ClassUnlockedS"};

// Handled as floats, though the names suggest counts; moving them to the list above would change
// how they are read and parsed.
constexpr std::string_view floats[] = {"WINS", "LOSES"};

}  // namespace

// The span looks into a constant array that lives as long as the program, so callers may keep it.
std::span<const std::string_view> stringKeys() {
    return strings;
}

std::span<const std::string_view> intKeys() {
    return ints;
}

std::span<const std::string_view> floatKeys() {
    return floats;
}

std::string textOf(const Store& store, std::string_view key, ListType type) {
    // The marker keeps "never set" apart from 0 or an empty string. Without it, restoring would
    // create keys that the player never had.
    if (!store.has(key)) return std::string(absentMarker);
    switch (type) {
        case ListType::String: return store.getString(key);
        case ListType::Int: return std::to_string(store.getInt(key));
        case ListType::Float: return floatText(store.getFloat(key));
    }
    // Reached only when `type` is none of the three cases.
    return {};
}

// True means that the store was written. An absent marker or a number that does not parse gives
// false and changes nothing, so a key already in the store is not erased.
bool restore(Store& store, std::string_view key, std::string_view text, ListType type) {
    if (text == absentMarker) return false;
    switch (type) {
        // Any text but the marker is accepted, an empty one included.
        case ListType::String: store.setString(key, text); return true;
        case ListType::Int:
            if (const std::optional<int> value = parseInt(text)) {
                store.setInt(key, *value);
                return true;
            }
            return false;
        case ListType::Float:
            if (const std::optional<float> value = parseFloat(text)) {
                store.setFloat(key, *value);
                return true;
            }
            return false;
    }
    return false;
}

// Accepts a whole decimal number and nothing around it: "42" and "-7" pass, while "+42", " 42",
// "42x" and "3000000000", which overflows a 32-bit `int`, give nothing.
std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` stops without an error at the first character it cannot use, so "42x" is caught
    // only by comparing `end` with the end of the text.
    if (fault != std::errc() || end != text.data() + text.size() || text.empty()) return {};
    return value;
}

std::string floatText(float value) {
    // Gives the shortest decimal that reads back as the same float, such as "0.1" for 0.1f, with a
    // point whatever the locale.
    return fmt::format("{}", value);
}

std::optional<float> parseFloat(std::string_view text) {
    std::string pointed(text);
    // `from_chars` knows only the point, so a decimal comma is turned into one: "0,5" reads as
    // 0.5. A comma is not taken as a thousands separator: "1,234" reads as 1.234, and "1,234.5" is
    // refused at its second point.
    std::ranges::replace(pointed, ',', '.');
    float value = 0;
    const auto [end, fault] = std::from_chars(pointed.data(), pointed.data() + pointed.size(), value);
    // The test for finite values is needed because `from_chars` reads "inf" and "nan" without an
    // error. A number too large for a float, such as "1e50", already fails through `fault`.
    if (fault != std::errc() || end != pointed.data() + pointed.size() || pointed.empty() ||
        !std::isfinite(value)) {
        return {};
    }
    return value;
}

}  // namespace cs::cloud
