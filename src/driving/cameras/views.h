#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace cs {

class AudioListener;
class Camera;

/// Follows a car at the offset it started with. The offset is in world axes and never turns with the car.
class CameraFollow : public Component {
public:
    Ref<Object> carTransform;
    float followSpeed = 2;  ///< Per second, from 1 to 10.
    float lookSpeed = 5;    ///< The same.
    Vec3 initialCameraPosition{};
    Vec3 initialCarPosition{};
    Vec3 absoluteInitCameraPosition{};  ///< The offset from the car.

private:
    void onStart() override;
    void onStep() override;
};

/// Switches between the outside view and the cockpit.
class CameraChange : public Component {
public:
    Ref<Camera> _camera_f;  ///< Outside.
    Ref<AudioListener> _audioListener_f;
    Ref<Camera> _camera_b;  ///< In the cockpit.
    Ref<AudioListener> _audioListener_b;
    Ref<Object> _car;  ///< The model seen from outside.
    Ref<Object> _interior;

    // These two change the camera and leave the models as they are.
    void _ViewFront() { useCamera(View::Outside); }
    void _ViewBack() { useCamera(View::Cockpit); }
    /// Changes to the other view, models included.
    void _ChangeView();

private:
    enum class View { Outside, Cockpit };

    void onStart() override { enter(View::Outside); }
    void enter(View view);
    void useCamera(View view);
};

/// Shows the intro camera for the first four seconds of a race, then hands over to the main camera.
class RaceStarting : public Component {
public:
    static constexpr float introSeconds = 4;

    List<Ref<Camera>> allCameras;  ///< Those tagged as the main camera.
    Ref<Camera> _CutScene;
    Ref<Object> _toDestroy;

    void StartTheRace();

private:
    void onStart() override;
};

}  // namespace cs
