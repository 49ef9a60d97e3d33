#pragma once

#include <string>

#include "platform/scene/object.h"

namespace cs {

class Button;
class Text;

/// Opens the cases that are stored under one key, one at a time, for a prize drawn by weight. The prize lists
/// run parallel, with one entry for each prize.
class Case : public Component {
public:
    std::string caseKey = "example_EVENT_KEY_case";  ///< The number of cases held.
    Ref<Button> _button;
    Ref<Text> _count;
    List<Ref<Object>> _prizeWindow;  ///< Shown when the prize is won.
    List<std::string> _prizeString;  ///< The key that the prize writes.
    /// A counting prize adds `_prizeInt` to its key. Otherwise its key is a mark that it is owned.
    List<bool> _isPrizeCounting;
    List<int> _prizeInt;
    List<int> _prizeChance;  ///< Weights. One of 0 never wins.

    void OpenCase();

private:
    void onEnable() override;
    /// Shows the count, and unlocks the button only while there is a case to open.
    void showCount(int cases);
    /// The prize that `ticket`, from 1 to the sum of the weights, falls on.
    int prizeAt(long long ticket) const;
};

}  // namespace cs
