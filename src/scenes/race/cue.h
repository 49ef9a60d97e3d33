#pragma once

#include "content/sounds/sounds.h"
#include "platform/audio/audio_source.h"
#include "scenes/kit/widget.h"

namespace cs {

/// Does something a while after its object is switched on, in game time, whether it is still on or not.
class Cue : public Component {
public:
    Cue(float delay, std::function<void()> action) : delay_(delay), action_(std::move(action)) {}

private:
    void onEnable() override { after("Cue", delay_, action_); }

    float delay_;
    std::function<void()> action_;
};

/// Raises its event whenever it is enabled, before the components that were attached after it.
class WhenEnabled : public Component {
public:
    Event<> event;

private:
    void onEnable() override { event(); }
};

/// Has `which` heard `delay` seconds after `widget` is switched on.
void addSoundCue(Widget widget, Sound which, float delay = 0);

}  // namespace cs
