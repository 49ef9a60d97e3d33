#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "common/keys.h"
#include "platform/scene/object.h"

namespace cs {

class Button;

/// A day's text form of the local date and time, "2026-03-01 12:00:00", and back. Anything else reads as
/// nothing.
std::string localTimeText(std::chrono::local_seconds time);
std::optional<std::chrono::local_seconds> readLocalTime(std::string_view text);

/// The calendar of daily rewards. From the second start of its scene on, it opens once a calendar day with
/// the day of the row that comes next, and the row starts again when two days or more have gone by.
class DailyRewards : public Component {
public:
    static constexpr std::string_view LastRewardTimeKey = keys::calendarShownAt.name;

    Ref<Object> _dailyRewards;           ///< The calendar.
    List<Ref<Object>> _rewardDay;        ///< What marks each day as the one to claim.
    List<Ref<Button>> _rewardDayButton;  ///< As many; each also carries its day's grants.
    Template _message;                   ///< Says that the day has been claimed.
    int _days = 0;                       ///< The day offered, or after a claim the one after it.
    std::string FirstEntering{keys::calendarStarts.name};  ///< The key that counts the starts.
    int Saves = 0;  ///< The starts counted, from the second on; 0 before.

    /// Claims the day that is offered. Its button hands out the goods.
    void CheckReward();

private:
    void onStart() override;
    /// Whether a day may be offered, and which.
    bool chooseDay();
    void restartRow();
};

/// Gives something when its button is pressed: adds to a count, or marks a thing as had.
class PPAddItem : public Component {
public:
    /// What a thing that is not counted is marked with. Only its presence matters.
    static constexpr std::string_view presenceMarker = "0";

    std::string _String;  ///< The key.
    bool _isCountable = false;
    int _Count = 0;  ///< Added to a count.

    /// A count that is absent starts from 0. A thing that is had already is left as it is.
    void AddItem();
};

}  // namespace cs
