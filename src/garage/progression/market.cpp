/*
 * Sells items for reputation, counts down to a date and labels the reputation held. `_Buy` checks
 * ownership and price before it writes to the store, and then shows whether the purchase was
 * accepted or declined. `BlackMarketActionsToItems` parses its date once at the start and from
 * then on compares it with the clock every second. The classes share no fields, only the store's
 * reputation.
 */
#include "garage/progression/market.h"

#include <charconv>

#include "common/keys.h"
#include "platform/core/clock.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace cs {

namespace {

constexpr std::string_view boughtMarker = "bm";

}  // namespace

void BlackMarketMainScript::_GetPanel(int index) {
    _panel[index]->setActive(true);
}

// A countable item is never owned in this sense, even with its key in the store, so it can be
// bought again and again.
bool BlackMarketMainScript::owned(int index) const {
    return !_isCountable[index] && store().has(_item_keys[index]);
}

void BlackMarketMainScript::_Buy(int index) {
    // What is owned cannot be bought a second time, however fast the button is pressed.
    if (owned(index)) return;

    const int reputation = store().get(keys::reputation);
    const int price = _rep_price[index];
    if (reputation < price) {
        scene().instantiate(_Declined);
        return;
    }
    // A price equal to the reputation is affordable and leaves 0.
    store().set(keys::reputation, reputation - price);

    const std::string& key = _item_keys[index];
    if (_isCountable[index]) {
        store().add(StoreKey<int>{key}, _item_count[index]);
    } else {
        store().setString(key, boughtMarker);
    }
    scene().instantiate(_Accepted);
}

std::optional<std::chrono::local_seconds> parseDateTime(std::string_view text) {
    using namespace std::chrono;
    // The places of the fields in "yyyy-MM-dd HH:mm:ss".
    constexpr struct {
        std::size_t at, length;
    } fields[] = {{0, 4}, {5, 2}, {8, 2}, {11, 2}, {14, 2}, {17, 2}};
    constexpr std::string_view separators = "-- ::";
    // With 19 characters made sure of, the fixed positions below all lie within the text.
    if (text.size() != 19) return {};
    for (std::size_t i = 0; i < separators.size(); ++i) {
        if (text[fields[i].at + fields[i].length] != separators[i]) return {};
    }

    int values[std::size(fields)] = {};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const char* first = text.data() + fields[i].at;
        const char* last = first + fields[i].length;
        const auto [end, error] = std::from_chars(first, last, values[i]);
        // `from_chars` takes a minus sign for an int and stops at the first character that is no
        // digit, so "-1" or "1 " would otherwise pass as a field.
        if (error != std::errc() || end != last || *first == '-' || *first == '+') return {};
    }
    const auto [year, month, day, hour, minute, second] = values;
    const year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    // `ok` refuses dates that the calendar lacks, such as 2025-02-30.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return {};
    return local_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

void BlackMarketActionsToItems::onStart() {
    const auto parsed = parseDateTime(targetDate);
    if (!parsed) {
        log().error("Ошибка! Неверный формат даты. Используйте 'yyyy-MM-dd HH:mm:ss'");
        // Without a valid date the countdown never starts, and the text and both objects stay as
        // they were.
        return;
    }
    targetDateTime = *parsed;
    Counter();
}

void BlackMarketActionsToItems::Counter() {
    using namespace std::chrono;
    const seconds remaining = targetDateTime - clock().date();
    const bool come = remaining <= seconds(0);
    if (come) {
        log().info("Время наступило! Выполняем Act_After().");
        timeText->setText(passedText);
    } else {
        log().info("Ожидание времени... Выполняем Act_Before().");
        // The hours do not wrap into days: two days and three hours show as 51:00:00.
        const hh_mm_ss parts(remaining);
        timeText->setText(fmt::format("{:02}:{:02}:{:02}", parts.hours().count(), parts.minutes().count(),
                                      parts.seconds().count()));
    }
    _1->setActive(come);
    _2->setActive(!come);
    after("Counter", 1, [this] { Counter(); });
}

void ReputationCount::UpdateCall() {
    repochka = store().get(keys::reputation);
    std::optional<int> chosen;
    for (int i = 0; i < _language.count(); ++i) {
        if (store().has(_language[i])) chosen = i;
    }
    if (_textik.empty()) return;
    texturka->setText(_textik[chosen.value_or(0)] + std::to_string(repochka));
}

}  // namespace cs
