#pragma once

#include <optional>
#include <vector>

#include "platform/scene/object.h"

namespace cs {

class WheelCollider;

/// Arcade help for a body on wheels. It fades in between 3 and 8 m/s.
struct DriftAssist {
    float slideDamping = 0;   ///< 1/s. Resists the body turning faster or slower than its path does.
    float dragRelief = 0;     ///< The share of the speed scrubbed off in a slide that is handed back.
    float widestSlide = 180;  ///< Degrees of slip beyond which the nose is pulled back towards the path.
};

/// Lets gravity, forces and contacts move its object. The colliders and wheels on and below it are its own.
class RigidBody : public Component {
public:
    float mass = 1;          ///< kg.
    Vec3 inertiaPerKg{1};    ///< m², about the object's own axes.
    Vec3 centreOfMass{};     ///< In the object's frame.
    float drag = 0;          ///< 1/s.
    float angularDrag = 0;   ///< 1/s.
    bool kinematic = false;  ///< Moved only by scripts. It pushes other bodies and is never pushed.
    /// Blows from the side act level with the centre of mass, so that no crash tips it over.
    bool staysLevel = false;
    DriftAssist driftAssist;

    Vec3 velocity{};         ///< m/s, of the centre of mass, in the world's frame.
    Vec3 angularVelocity{};  ///< Radians per second, in the world's frame.

    /// The live body on `object`, or else the nearest one above it.
    static Ref<RigidBody> carrying(const Object& object);

    float speed() const { return glm::length(velocity); }
    /// The velocity in the object's own frame.
    Vec3 localVelocity() const { return glm::conjugate(object().rotation()) * velocity; }
    Vec3 velocityAt(Vec3 worldPoint) const;
    Vec3 worldCentreOfMass() const { return object().pose().toWorld(centreOfMass); }
    /// Turns an angular impulse into a change of angular velocity, both in the world's frame.
    glm::mat3 inverseInertia() const;

    // A force, in newtons, acts throughout the next step. An impulse, in newton seconds, acts at once.
    void addForce(Vec3 force) { force_ += force; }
    void addForceAt(Vec3 force, Vec3 worldPoint);
    void addImpulse(Vec3 impulse) { velocity += impulse / mass; }
    void addImpulseAt(Vec3 impulse, Vec3 worldPoint);

    /// Sets the body down at `pose`, at rest, with its wheels still.
    void placeAt(const Pose& pose);

private:
    friend class Physics;

    void onEnable() override;
    void onDisable() override;

    /// Brings the velocities up to date with gravity, the forces and the drag.
    void accelerate(float seconds);
    void move(float seconds);
    void keepSane();

    Vec3 force_{};
    Vec3 torque_{};
    std::optional<Vec3> lastPosition_;  ///< Gives a kinematic body its velocity.
    std::vector<WheelCollider*> wheels_;
};

}  // namespace cs
