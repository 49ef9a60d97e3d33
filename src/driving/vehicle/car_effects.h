#pragma once

#include "platform/audio/audio_source.h"
#include "platform/physics/wheel_collider.h"

namespace cs {

class TrailRenderer;

/// Keeps its object under a wheel, and lets the trail draw while that wheel slides.
class SkidMark : public Component {
public:
    SkidMark(Ref<WheelCollider> wheel, Ref<TrailRenderer> trail) : wheel_(wheel), trail_(trail) {}

private:
    void onStep() override;

    Ref<WheelCollider> wheel_;
    Ref<TrailRenderer> trail_;
};

/// Shows the lights while a wheel is braked.
class BrakeLights : public Component {
public:
    BrakeLights(Ref<WheelCollider> wheel, Ref<Object> lights) : wheel_(wheel), lights_(lights) {}

private:
    void onStep() override { lights_->setActive(wheel_->brakeTorque > 0); }

    Ref<WheelCollider> wheel_;
    Ref<Object> lights_;
};

/// Plays a clip when its body hits something, the louder the harder.
class CrashSound : public Component {
public:
    CrashSound(Ref<AudioSource> source, Asset<AudioClip> clip) : source_(source), clip_(std::move(clip)) {}

    void onCollisionEnter(const Collision& collision) override { hit(collision); }
    // All of a map's walls are one collider, so a car that scrapes along one can still run into another.
    void onCollisionStay(const Collision& collision) override { hit(collision); }

private:
    void hit(const Collision& collision);

    Ref<AudioSource> source_;
    Asset<AudioClip> clip_;
    double quietUntil_ = 0;
};

}  // namespace cs
