#pragma once

#include "driving/ai/car_controller.h"

// Small components that an AI car's model may carry.

namespace cs {

class AudioSource;
class MeshRenderer;
class ParticleSystem;
class TrailRenderer;

/// The top-level object that keeps the skid trails that cars have left on the road. Made when first asked
/// for.
Object& skidTrailHolder(Scene& scene);

/// On a wheel. If effects are asked for, it readies the car's smoke and the scene's holder of skid trails.
class WheelEffects : public Component {
public:
    Ref<ParticleSystem> skidParticles;

private:
    void onStart() override;

    Ref<WheelCollider> m_WheelCollider;
    Ref<AudioSource> m_AudioSource;
};

/// Shows its object's renderer while `car` brakes.
class BrakeLight : public Component {
public:
    Ref<CarController> car;

private:
    void onStart() override;
    void onUpdate() override;

    Ref<MeshRenderer> renderer_;
};

/// Turns its car upright once that has lain still on its roof for a while.
class CarSelfRighting : public Component {
public:
    float m_WaitTime = 3;           ///< Seconds.
    float m_VelocityThreshold = 1;  ///< m/s.

private:
    void onStart() override { body_ = object().get<RigidBody>(); }
    void onUpdate() override;

    Ref<RigidBody> body_;
    float overturnedFor_ = 0;  ///< Seconds.
};

/// Turns with the steering of `carController`.
class Mudguard : public Component {
public:
    Ref<CarController> carController;

private:
    void onStart() override { straightAhead_ = object().localRotation(); }
    void onUpdate() override;

    Quat straightAhead_ = noRotation;
};

// The scheduler has a `Suspension` too.
namespace car_parts {

/// Follows the travel of `wheel`, which has the same parent.
class Suspension : public Component {
public:
    Ref<Object> wheel;

private:
    void onStart() override { offset_ = object().localPosition() - wheel->localPosition(); }
    void onUpdate() override { object().setLocalPosition(wheel->localPosition() + offset_); }

    Vec3 offset_{};
};

}  // namespace car_parts

/// Removes a trail some time after it has been taken off its car and given to a top-level object.
class SkidTrail : public Component {
public:
    float m_PersistTime = 0;  ///< Seconds.

private:
    void onUpdate() override;

    bool fading_ = false;  ///< Left on the road, with its end set.
};

/// Leaves the stroke of `trail`, whose object a template made, on the road where it lies, under the
/// holder of skid trails. A fresh copy that does not draw yet takes its place on the car, and is returned.
Ref<TrailRenderer> leaveOnRoad(TrailRenderer& trail);

}  // namespace cs
