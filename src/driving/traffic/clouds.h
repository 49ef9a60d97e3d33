#pragma once

#include "platform/scene/object.h"

namespace cs {

class Camera;

/// Brings clouds into the sky round the camera: five every `Time` seconds, from a second after the start.
class CloudGenerator : public Component {
public:
    /// The last is never chosen, unless it is the only one.
    List<Template> Cloud;
    float Time = 10;               ///< Seconds, from 5 to 25.
    Ref<Camera> _Camera;           ///< The one that was drawing at the last cloud.
    Vec3 Point{};                  ///< Where that camera was.
    int xRandom = 0, zRandom = 0;  ///< Metres from it, the last time.

    void FirstSpawn();
    void Spawn();

private:
    void onStart() override;
};

/// Drifts a cloud along one of the world's level axes, and takes it away after `LifeTime` seconds.
class CloudMovement : public Component {
public:
    enum class SelectedRotation { x = 0, z = 1 };

    int LifeTime = 30;   ///< Seconds, from 5 to 60.
    float Speed = 4;     ///< Metres a second, from 1 to 25.
    float Distance = 0;  ///< Metres ahead of the cloud that it makes for, from -50 to 50.
    SelectedRotation Vector = SelectedRotation::x;

    void DestroyObject() { object().destroy(); }

private:
    void onStart() override;
    void onStep() override;
};

}  // namespace cs
