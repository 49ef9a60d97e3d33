#pragma once

#include "platform/scene/object.h"

namespace cs {

/// The inner trigger of an escape zone: it switches `_objects` on once the player has stayed five seconds.
class EscapingZoneCollision : public Component {
public:
    static constexpr int waitingTime = 5;  ///< Seconds.

    List<Ref<Object>> _objects;
    List<Ref<Object>> _before;  ///< Shown while the player waits.

    void On();
    void Off();
    void AllOn();

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// The outer trigger of an escape zone. A police car that enters closes the zone, and the first that leaves
/// opens it again.
class EscapingZone : public Component {
public:
    Ref<Object> _Trigger;
    Ref<Object> _EscapeSign;
    Ref<EscapingZoneCollision> _script;

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void onStart() override { setOpen(true); }
    void onUpdate() override;

    void setOpen(bool open);

    bool open_ = true;
    Ref<Collider> intruder_;  ///< The last to enter.
};

}  // namespace cs
