#pragma once

#include "driving/ai/route_driver.h"
#include "driving/traffic/spawners.h"
#include "platform/audio/audio_source.h"
#include "platform/render/mesh_renderer.h"

// What a traffic car carries beside its driver.

namespace cs {

/// Lets the car drive, until it touches the player's car: from then on it stands where it is.
class TrafficCollision : public Component {
public:
    Ref<CarAIControl> _car_script;

    void onCollisionEnter(const Collision& collision) override;

private:
    void onStart() override;
};

/// Paints a car in one of `newMaterial`, drawn when it starts.
class TrafficMaterialChange : public Component {
public:
    int materialIndex = 0;  ///< The slot of the paint.
    List<Material> newMaterial;
    int RandomIndex = 0;
    /// Its body, near and far; they are given the same colour.
    List<Ref<MeshRenderer>> renderers;

    void SelectRandomPaint();

private:
    void onStart() override { SelectRandomPaint(); }
};

/// A trigger round a car: it is heard when something solid other than the player's car runs into it.
class CarCrash : public Component {
public:
    Asset<AudioClip> _soundEffect;
    Ref<AudioSource> _Source;

    void onTriggerEnter(Collider& other) override;
};

/// A trigger ahead of a car: it sounds the horn at the player's car.
class TrafficCarBeep : public Component {
public:
    Asset<AudioClip> _soundEffect;
    Ref<AudioSource> _Source;

    void onTriggerEnter(Collider& other) override;
};

/// Aims the car's driver at the target that its tracker moves. It goes on the car after the tracker.
class FollowsTracker : public Component {
private:
    void onStart() override;
};

/// Clears a traffic car away once it is of no more use, out of the player's sight: when it has stood still
/// for a while, or fallen off the world, or been left far behind by the player. A car of a looping spawner is
/// then replaced, so the road keeps its traffic.
class TrafficUpkeep : public Component {
public:
    Ref<RandomSelectMenu> spawner;  ///< Empty for a car that is not replaced.
    /// Metres beyond which a car that is not replaced goes at once; zero for never.
    float leftBehindBeyond = 0;

private:
    void onStart() override;
    void check();
    void remove();

    Ref<Object> player_;
    int stillFor_ = 0;  ///< Seconds.
};

}  // namespace cs
