#pragma once

#include <string>

#include "platform/scene/component.h"

namespace cs {

class Text;

/// Seconds from the start of a race scene until the cars may go.
inline constexpr float startDelay = 5;

/// 65 as "1:05".
std::string minutesAndSeconds(int seconds);

/// Race stopwatch. Counts whole seconds, the first one five seconds after the scene starts.
class TimeAttackCounting : public Component {
public:
    int _int_timer = 0;  ///< Seconds counted.
    Ref<Text> _txt;

    void show();
    void _ShadowFiend();  ///< Counts a second and keeps ticking.
    void _AAAAA();        ///< Stops the clock and keeps the count.

private:
    void onStart() override;
};

/// Race countdown. It starts each time it is enabled, and a minute's last second reads 0 and 60.
class timeer : public Component {
public:
    int _min = 0;
    int _sec = 0;  ///< From 1 to 60: started at 0, it never runs out.
    Ref<Text> MIN, SEC;
    Ref<Object> _final, _lose;  ///< Shown when the time is up.
    Ref<Object> _dest_win;      ///< Destroyed then, and with it the chance to win.

    /// Sets `_min` and `_sec` so that the time is up after `seconds`, and shows them.
    void setLimit(int seconds);
    void show();
    void count();
    void stop() { cancel("count"); }

private:
    void onEnable() override;
};

/// The start sequence: shows the start animation and holds the race clock until the cars may go.
class podgotovka : public Component {
public:
    Ref<Object> _ANIMKA;   ///< The start animation.
    Ref<Component> _time;  ///< A clock that starts when it is enabled. Optional.

    void staart();

private:
    void onStart() override;
};

}  // namespace cs
