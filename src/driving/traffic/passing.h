#pragma once

#include "platform/scene/object.h"

// Triggers that act on the world as the player's car passes through them.

namespace cs {

/// Takes `_car` away when the player leaves its trigger.
class UnloadTrafficCar : public Component {
public:
    Ref<Object> _car;  ///< It may be gone already.

    void onTriggerExit(Collider& other) override;
};

/// Switches `_objects` on while the player is in its trigger, and off again when the player leaves.
class TrigForPlayerCar : public Component {
public:
    List<Ref<Object>> _objects;  ///< Those that are gone are passed over.

    void AllOn() { switchAll(true); }
    void AllOff() { switchAll(false); }

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void switchAll(bool on);
};

}  // namespace cs
