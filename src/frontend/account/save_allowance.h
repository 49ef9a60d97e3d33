#pragma once

#include "common/interval_clock.h"

namespace cs {

/// The cloud backups allowed: three at first, and one more in each interval that the screen runs, to at
/// most three. A backup spends one; nothing refuses one at zero or below.
class CloudSaveCount : public IntervalClock {
public:
    static constexpr int interval = 180;  // s
    static constexpr int most = 3;

    CloudSaveCount();

    int save = 0;  ///< The allowance on screen.
    Ref<Text> _saveText;

    /// Shows the allowance that is stored now, after a backup has spent one.
    void checkCount();

private:
    void onStart() override;
    void onTick() override;
    void onIntervalOver() override;
    void showSave();
};

}  // namespace cs
