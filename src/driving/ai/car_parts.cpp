/*
 * Works the visible extras of an AI car, mostly by reading its controller or body each frame. A
 * skid trail passes through two parts: leaveOnRoad hands the stroke to a top-level holder, and a
 * SkidTrail on it takes that new parent as the sign to start its countdown.
 */
#include "driving/ai/car_parts.h"

#include "common/keys.h"
#include "platform/audio/audio_source.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/scene.h"

namespace cs {

// Found by name among the top-level objects, so renaming or reparenting the holder makes the next
// call create another.
Object& skidTrailHolder(Scene& scene) {
    constexpr const char* holder = "Skid Trails - Detached";
    const auto found = std::ranges::find(scene.roots(), holder, &Object::name);
    return found != scene.roots().end() ? **found : scene.create(holder);
}

Ref<TrailRenderer> leaveOnRoad(TrailRenderer& trail) {
    Object& stroke = trail.object();
    Object* car = stroke.parent();
    Object& fresh = stroke.scene().copy(stroke, stroke.localPose(), car);
    const Ref<TrailRenderer> next = fresh.get<TrailRenderer>();
    next->emitting = false;
    stroke.setParent(&skidTrailHolder(stroke.scene()));
    return next;
}

void WheelEffects::onStart() {
    if (!store().has(keys::effectsOn)) return;

    skidParticles = object().root().getInChildren<ParticleSystem>();
    if (skidParticles) {
        skidParticles->stop();
    } else {
        log().warning(" no particle system found on car to generate smoke particles ({})", object().path());
    }
    m_WheelCollider = object().get<WheelCollider>();
    m_AudioSource = object().get<AudioSource>();

    skidTrailHolder(scene());
}

void BrakeLight::onStart() {
    renderer_ = object().get<MeshRenderer>();
}

void BrakeLight::onUpdate() {
    // Follows the pedal, not the brake torque, so it also shows while the foot brake reverses the
    // car.
    renderer_->setEnabled(car->BrakeInput() > 0);
}

void CarSelfRighting::onUpdate() {
    const Pose pose = object().pose();
    const bool overturned = pose.up().y <= 0 && body_->speed() < m_VelocityThreshold;
    // One frame upright or moving restarts the count.
    overturnedFor_ = overturned ? overturnedFor_ + deltaTime() : 0;
    if (overturnedFor_ > m_WaitTime)
        object().teleport({pose.position + axis::up, lookRotation(pose.forward())});
}

void Mudguard::onUpdate() {
    object().setLocalRotation(straightAhead_ * euler(0, carController->CurrentSteerAngle(), 0));
}

void SkidTrail::onUpdate() {
    const Object* parent = object().parent();
    // The flag is set only once the parent is top-level, so the timer starts once. On the car, the
    // trail must hang deeper than directly under a top-level object.
    if (!parent || parent->parent() || std::exchange(fading_, true)) return;
    after("Destroy", m_PersistTime, [this] { object().destroy(); });
}

}  // namespace cs
