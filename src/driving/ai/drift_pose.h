#pragma once

#include "driving/ai/ai_driver.h"

namespace cs {

class AudioSource;

/// An AI car's body hardly turns out of its path, even in drift mode. This goes on a child that holds all
/// that is drawn of the car, and swings it sideways on opposite lock.
class DriftPose : public Component {
public:
    DriftPose(Ref<AIDriver> driver, Ref<AudioSource> screech) : driver_(driver), screech_(screech) {}

    /// The drawn wheels, in the order of the controller's. Their parents have to stand as this object does.
    std::array<Ref<Object>, 4> wheels;

private:
    void onStart() override;
    void onStep() override;

    Ref<AIDriver> driver_;
    Ref<AudioSource> screech_;  ///< As loud as the slide is wide.
    Ref<CarController> car_;
    Ref<RigidBody> body_;
    float turnRate_ = 0;  ///< Radians a second, smoothed.
    float yaw_ = 0;       ///< Degrees.
};

}  // namespace cs
