#pragma once

#include <array>
#include <span>

#include "platform/physics/wheel_collider.h"

namespace cs {

inline constexpr float mphPerMetrePerSecond = 2.23693629f;

enum class CarDriveType { FrontWheelDrive, RearWheelDrive, FourWheelDrive };
enum class SpeedType { MPH, KPH };

/// The vehicle model of every car that the AI drives. It grows stronger with the player's rating.
class CarController : public Component {
public:
    static constexpr int NoOfGears = 5;

    CarDriveType m_CarDriveType = CarDriveType::FourWheelDrive;
    std::array<Ref<WheelCollider>, 4> m_WheelColliders;  ///< The front pair, then the rear pair.
    std::array<Ref<Object>, 4> m_WheelMeshes;
    Vec3 m_CentreOfMassOffset{};
    float m_MaximumSteerAngle = 0;        ///< Degrees.
    float m_SteerHelper = 0;              ///< The share of the body's turning that the velocity follows.
    float m_TractionControl = 0;          ///< From 0 to 1.
    float m_FullTorqueOverAllWheels = 0;  ///< Nm.
    float m_ReverseTorque = 0;            ///< Nm at each wheel.
    float m_MaxHandbrakeTorque = 0;       ///< Nm. At the start it becomes enough to lock any wheel.
    float m_Downforce = 100;              ///< Newtons for each m/s.
    SpeedType m_SpeedType = SpeedType::MPH;
    float m_Topspeed = 200;  ///< In that unit.
    float m_RevRangeBoundary = 1;
    float m_SlipLimit = 0;    ///< The wheelspin from which traction control cuts the torque.
    float m_BrakeTorque = 0;  ///< Nm at each wheel.

    /// Once in each physics step. `steering` runs from -1 to 1, `accel` and `handbrake` from 0 to 1, and
    /// `footbrake` from 0 to -1; at a crawl it reverses.
    void Move(float steering, float accel, float footbrake, float handbrake);

    /// In mph, whatever `m_SpeedType` is.
    float CurrentSpeed() const { return m_Rigidbody->speed() * mphPerMetrePerSecond; }
    float MaxSpeed() const { return m_Topspeed; }
    float Revs() const { return revs_; }  ///< From 0 to 1, like the two inputs.
    float AccelInput() const { return accelInput_; }
    float BrakeInput() const { return brakeInput_; }
    float CurrentSteerAngle() const { return m_SteerAngle; }

private:
    void onCreate() override { m_Rigidbody = object().get<RigidBody>(); }
    void onStart() override;

    std::span<const Ref<WheelCollider>> frontWheels() const { return std::span(m_WheelColliders).first(2); }
    std::span<const Ref<WheelCollider>> rearWheels() const { return std::span(m_WheelColliders).last(2); }
    std::span<const Ref<WheelCollider>> drivenWheels() const;

    void helpSteering();
    void applyDrive();
    void capSpeed();
    void updateRevsAndGear();
    void controlTraction();

    int m_GearNum = 0;
    float m_GearFactor = 0;     ///< How far through its gear the engine is, from 0 to 1.
    float m_OldRotation = 0;    ///< The yaw when the steering was last helped.
    float m_CurrentTorque = 0;  ///< What traction control leaves.
    float m_SteerAngle = 0;
    Ref<RigidBody> m_Rigidbody;
    int _rate = 0;  ///< The rating at the start.
    float revs_ = 0;
    float accelInput_ = 0;
    float brakeInput_ = 0;
};

}  // namespace cs
