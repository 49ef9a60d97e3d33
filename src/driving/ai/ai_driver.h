#pragma once

#include "driving/ai/car_controller.h"

namespace cs {

enum class BrakeCondition {
    NeverBrake,
    TargetDirectionDifference,  ///< Slows when the target faces another way, as it does in a bend.
    TargetDistance,             ///< Slows as it nears the target.
};

/// What the AI drivers share: each works the `CarController` of its object so as to reach a target. It
/// wanders a little, and veers from a rival or traffic car that it touches.
class AIDriver : public Component {
public:
    float m_CautiousSpeedFactor = 0.05f;         ///< The share of top speed that it keeps at full caution.
    float m_CautiousMaxAngle = 50;               ///< Degrees at which caution is full.
    float m_CautiousAngularVelocityFactor = 30;  ///< Degrees of caution for each radian a second of spin.
    float m_SteerSensitivity = 0.05f;            ///< Per degree.
    float m_AccelSensitivity = 0.04f;            ///< Per mph too slow.
    float m_BrakeSensitivity = 1;                ///< Per mph too fast.
    float m_LateralWanderDistance = 3;           ///< Metres.
    float m_LateralWanderSpeed = 0.1f;
    float m_AccelWanderAmount = 0.1f;  ///< The share of the pedal that wanders.
    float m_AccelWanderSpeed = 0.1f;
    bool m_Driving = false;
    Ref<Object> m_Target;
    bool m_StopWhenTargetReached = false;
    float m_ReachTargetThreshold = 2;  ///< Metres.
    bool m_Reverse = false;

    void SetTarget(Ref<Object> target);
    void GoForward() { m_Reverse = false; }
    bool isDrifting() const { return m_IsDrifting; }

    void onCollisionStay(const Collision& collision) override;

protected:
    void onCreate() override;

    /// The normal step.
    void Drive();
    void standStill() { m_CarController->Move(0, 0, -1, 1); }
    void reverseFor(float seconds);

    bool hasSomewhereToGo() const { return m_Target && m_Driving; }
    /// From -1 to 1, for the accelerator and the foot brake alike.
    float pedal() const;
    /// Not clamped.
    float steeringTowards(Vec3 point) const;

    // Each from 0 to 1.
    float spinCaution() const;
    float directionCaution() const;

    Ref<CarController> m_CarController;
    Ref<RigidBody> m_Rigidbody;
    bool m_IsDrifting = false;

private:
    /// How far it slows down, from 0 to 1.
    virtual float caution() const = 0;

    bool avoiding() const;
    /// From 0 to 1.
    float wander(float speed) const;

    float m_RandomPerlin = 0;  ///< Keeps it from wandering in step with other cars.
    double m_AvoidOtherCarTime = 0;
    float m_AvoidOtherCarSlowdown = 0;
    float m_AvoidPathOffset = 0;  ///< Metres to the right of the target.
};

}  // namespace cs
