#pragma once

#include "platform/physics/wheel_collider.h"

namespace cs {

class CollisionWorld;

/// One wheel's exchange of impulses with the ground during one step.
///
/// Grip is solved implicitly, as a constraint that gives way by as much as the friction curve says. At rest
/// it does not give at all, which is static friction; an explicit force would jitter there.
class Tyre {
public:
    /// Finds the ground, and applies the suspension and the last step's grip. `velocity` and
    /// `angularVelocity` are the body's from before any of this step's forces.
    Tyre(WheelCollider& wheel, RigidBody& body, Vec3 velocity, Vec3 angularVelocity, CollisionWorld& world,
         float seconds);

    /// Corrects the grip for what the other tyres have done since.
    void refine();
    /// Turns the wheel on by the spin that was found.
    void finish();

    bool grounded() const { return wheel_.ground_.has_value(); }
    /// What the sideways grip has given the body, in newton seconds.
    Vec3 sidewaysImpulse() const { return sideways_.direction * wheel_.sidewaysImpulse_; }

private:
    /// A direction in which the ground pushes the body at the contact point.
    struct Line {
        Vec3 direction{};
        Vec3 lever{};
        Vec3 turn{};         ///< Angular velocity gained per unit of impulse.
        float mobility = 0;  ///< Speed gained along the line per unit of impulse.
    };

    void findGround(const Pose& mount, CollisionWorld& world);
    void takeLoad(const Pose& mount, Vec3 velocity, Vec3 angularVelocity);
    void spinInTheAir();
    void refineForward();
    void refineSideways();

    float speedAlong(const Line& line) const;
    void push(const Line& line, float impulse);
    /// Sliding speed per unit of impulse at that point of the curve.
    float give(const FrictionCurve& curve, float slip) const;
    float slipOf(float slidingSpeed) const;

    WheelCollider& wheel_;
    RigidBody& body_;
    float seconds_;
    float drivenSpin_;    ///< Radians per second, with the motor but before the brake and the ground.
    float brakeImpulse_;  ///< The most that the brake can take from the wheel, in Nm·s.
    float loadImpulse_ = 0;
    float groundSpeed_ = 0;
    Line forward_;
    Line sideways_;
};

}  // namespace cs
