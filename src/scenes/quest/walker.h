#pragma once

#include <vector>

#include "platform/scene/object.h"

// Walking and looking about in first person.

namespace cs {

/// Moves its object on foot by W/A/S/D or the arrows, and turns its head by a drag of the mouse or a finger
/// on the right of the screen. On a touch screen the left thumb walks with a stick. It keeps inside `bounds`.
/// A press that lands on a control, or on a panel that covers the yard, is theirs: it neither looks nor
/// walks.
class Walker : public Component {
public:
    float speed = 4;       ///< Metres a second.
    float turnRate = 110;  ///< Degrees a second, by the keys.
    /// Degrees that a drag across the screen's height turns the head, so that it feels alike on any screen.
    float lookRate = 180;
    Vec2 boundsLow{-20, -20}, boundsHigh{20, 20};  ///< The ground it may walk, on x and z.
    Ref<Object> head;                              ///< Pitches; the object itself yaws.
    /// While one of these is shown, as a lose panel or a scene change is, the walker stands still.
    std::vector<Ref<Object>> haltWhileShown;

    float yaw = 0, pitch = 0;
    /// The stick's push, each axis from -1 to 1, set by the touch stick.
    Vec2 stick{};

private:
    void onStart() override;
    void onUpdate() override;
    /// Follows the pointers; they turn the head only while `moving`.
    void readPointers(bool moving);

    int looking_ = -2;  ///< The pointer that turns the head, or none.
    int walking_ = -2;  ///< The finger on the stick.
    Vec2 last_{}, stickCentre_{};
};

}  // namespace cs
