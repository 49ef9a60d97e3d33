#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/scene/object.h"

namespace cs {

class Text;

/// The reputation market. Its four lists run parallel, with one entry for each item.
class BlackMarketMainScript : public Component {
public:
    List<int> _rep_price;
    List<std::string> _item_keys;
    List<int> _item_count;  ///< What a countable item adds to its key.
    /// Otherwise the item is one of a kind, such as a car, and its key is a mark that it is owned.
    List<bool> _isCountable;
    List<Ref<Object>> _panel;
    Template _Accepted, _Declined;

    /// Switches that panel on, and no other off.
    void _GetPanel(int index);
    void _Buy(int index);

    /// Whether it is one of a kind and owned already, and so not for sale.
    bool owned(int index) const;
};

/// Switches the market between its two stocks when a date and time have come, on the device's clock.
class BlackMarketActionsToItems : public Component {
public:
    Ref<Text> timeText;
    std::string targetDate = "2025-03-01 00:00:00";  ///< As "yyyy-MM-dd HH:mm:ss", local time.
    std::chrono::local_seconds targetDateTime{};
    Ref<Object> _1;                                     ///< Shown from then on.
    Ref<Object> _2;                                     ///< Shown until then.
    std::string passedText = "Событие уже произошло!";  ///< In the player's language.

    /// Shows the time left, and which stock is in force. It calls itself again a second later.
    void Counter();

private:
    void onStart() override;
};

/// "yyyy-MM-dd HH:mm:ss", or nothing.
std::optional<std::chrono::local_seconds> parseDateTime(std::string_view text);

/// The reputation with a word before it in the player's language.
class ReputationCount : public Component {
public:
    int repochka = 0;  ///< As read last.
    Ref<Text> texturka;
    /// The keys of the languages, and the words for each. When several keys are present, the last counts;
    /// when none is, the first language does.
    List<std::string> _language, _textik;

    void UpdateCall();

private:
    void onEnable() override { UpdateCall(); }
};

}  // namespace cs
