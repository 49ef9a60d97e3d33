#pragma once

#include <deque>

#include "platform/physics/rigid_body.h"

// What keeps a chase going wherever the player drives.

namespace cs {

/// Keeps its object a fixed way behind `car`, on the path that the car took: a place that is known to be
/// drivable, and that is out of the player's sight.
class Tail : public Component {
public:
    /// In metres. Until the car has gone that far, the object stays where it is.
    Tail(Ref<Object> car, float distance) : car_(car), distance_(distance) {}

private:
    void onStart() override;
    void follow();

    Ref<Object> car_;
    float distance_;
    std::deque<Vec3> path_;  ///< Oldest first.
};

/// Moves a new car back until it stands clear of the others, since spawners may bring two at once.
class MakesRoom : public Component {
private:
    void onStart() override;
};

/// Sets a new car going as fast as the player's car is driving away from it, up to its own top speed, so that
/// one that appears behind a fast player is not left behind at once.
class JoinsAtSpeed : public Component {
private:
    void onStart() override;
};

/// Removes its car once that has lain on its side or its roof for a while, or has sunk below `lowest`.
class WreckRemoval : public Component {
public:
    explicit WreckRemoval(float lowest) : lowest_(lowest) {}

private:
    void onStart() override;
    void check();

    float lowest_;  ///< Metres.
    int secondsOverturned_ = 0;
};

}  // namespace cs
