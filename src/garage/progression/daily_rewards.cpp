/*
 * Runs the calendar of daily rewards and the buttons that hand out goods. At a start, DailyRewards
 * counts the visit, locks the whole row, lets chooseDay() decide from the stored stamp and day,
 * and then opens one button. CheckReward() moves the stored day on, so a day that was shown but
 * not claimed is offered again if the row is not restarted. The stamp is written and parsed by the
 * two text functions, which must keep to the same format.
 */
#include "garage/progression/daily_rewards.h"

#include <climits>
#include <cstdio>

#include "platform/core/clock.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"

namespace cs {

namespace {

using namespace std::chrono;

constexpr int longestGap = 1;  ///< Whole days between two showings that keep the row going.

}  // namespace

std::string localTimeText(local_seconds time) {
    const local_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<local_seconds> readLocalTime(std::string_view text) {
    const std::string copy(text);
    int y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0, length = 0;
    const int read =
        std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &y, &m, &d, &hour, &minute, &second, &length);
    // %n records how many characters were consumed and does not add to the six fields counted.
    // Comparing it with the size rejects trailing text, such as "2026-03-01 12:00:00x".
    if (read != 6 || static_cast<std::size_t>(length) != copy.size()) return {};
    const year_month_day date{year(y), month(static_cast<unsigned>(m)), day(static_cast<unsigned>(d))};
    // ok() turns down dates that do not exist, such as 2026-02-30, which the field widths let
    // through.
    if (!date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return {};
    return local_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

void DailyRewards::onStart() {
    const StoreKey<int> starts{FirstEntering};
    if (store().has(starts.name)) {
        Saves = store().add(starts, 1);
    } else {
        store().set(starts, 1);
    }
    // The first start only creates the key and leaves Saves at 0, so it ends here; the second
    // makes it 2 and goes on.
    if (Saves < 2) return;

    for (const Ref<Object>& day : _rewardDay) day->setActive(false);
    for (const Ref<Button>& button : _rewardDayButton) button->interactable = false;
    // Compared after the reset, so lists of different lengths leave every day locked.
    if (_rewardDay.count() != _rewardDayButton.count()) {
        log().error("Массивы _rewardDayButton[] и _rewardDay[] должны быть одинаковой длины!");
        return;
    }
    if (!chooseDay()) return;

    _dailyRewards->setActive(true);
    // A day outside the row, which only a damaged save can hold, is not taken as an index.
    if (_days >= 0 && _days < _rewardDay.count()) {
        _rewardDay[_days]->setActive(true);
        _rewardDayButton[_days]->interactable = true;
    } else {
        log().error("Ошибка: _days ({0}) вышел за границы массива!", _days);
        restartRow();
    }
    // The stamp marks the showing, not the claim.
    store().set(keys::calendarShownAt, localTimeText(floor<seconds>(clock().date())));
    store().save();
}

bool DailyRewards::chooseDay() {
    _days = store().get(keys::calendarDay);
    const std::optional<local_seconds> shownAt = readLocalTime(store().get(keys::calendarShownAt));
    if (!shownAt) {
        log().info("Первый вход в игру. Начинаем с 0-го дня.");
        restartRow();
        return true;
    }
    const local_seconds now = floor<seconds>(clock().date());
    // Compares calendar dates, not elapsed time: shown at 23:50 and started again at 00:10, the
    // calendar opens with a gap of 0 days.
    if (floor<days>(*shownAt) == floor<days>(now)) {
        log().info("Награда уже получена сегодня: {0}-й день.", _days);
        return false;
    }
    // Whole days, so that 47 hours are one. A clock set back gives less than none.
    const auto gap = duration_cast<days>(now - *shownAt).count();
    if (gap > longestGap) {
        log().info("Пропущено {0} дней, сбрасываем счётчик.", gap);
        restartRow();
    }
    return true;
}

void DailyRewards::restartRow() {
    _days = 0;
    store().set(keys::calendarDay, 0);
    store().save();
}

void DailyRewards::CheckReward() {
    const int offered = store().get(keys::calendarDay);
    _days = offered < INT_MAX ? offered + 1 : offered;
    // In a row of 7, claiming day 6 makes _days 7 and stores 0, so the row begins again. _days
    // itself does not wrap.
    store().set(keys::calendarDay, _days >= _rewardDayButton.count() ? 0 : _days);
    scene().instantiate(_message);
    store().save();
}

void PPAddItem::AddItem() {
    if (_isCountable) {
        store().add(StoreKey<int>{_String}, _Count);
    } else if (!store().has(_String)) {
        store().setString(_String, presenceMarker);
    }
}

}  // namespace cs
