#pragma once

#include "platform/ui/text.h"

namespace cs {

/// Adds each whole minute of its scene to the time played. A scene has one.
class PlayTimeCounter : public Component {
public:
    int _hrs = 0;
    int _min = 0;

    void count();
    /// Stops counting for good: after a wipe the time belongs to a save that is gone.
    void stopCounting() { cancel("count"); }

private:
    void onStart() override;
    void read();
    virtual void show() {}
};

/// The counter that nobody sees.
class nicknamevlobbi : public PlayTimeCounter {};

/// The counter that shows the time played.
class timeizuchayem : public PlayTimeCounter {
public:
    Ref<Text> _HRS;
    Ref<Text> _MIN;

private:
    void show() override;
};

}  // namespace cs
