#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace cs {

/// Places its object, a third-person camera, round `target` in every late update. A rig works from its own
/// state, so a component attached after it may correct the position without feeding back into it.
class CameraRig : public Component {
public:
    Ref<Object> target;
    float aimHeight = 1;  ///< Metres above the target's origin that the camera looks at.

protected:
    struct Station {
        float heading;   ///< Degrees: the way the camera faces.
        float distance;  ///< Metres from the target, level.
        float height;    ///< Metres above it.
    };

private:
    void onStart() override { onLateUpdate(); }
    void onLateUpdate() override;

    /// Where the camera stands this frame, given where the target is drawn.
    virtual Station advance(const Pose& targetPose, float seconds) = 0;
};

/// Trails a vehicle. It faces mostly the way the vehicle travels, so that a slide is seen from the side
/// while the road stays ahead, and it widens the view of the `Camera` on its object with speed.
class TrailingRig : public CameraRig {
public:
    float distance = 5.9f;
    float height = 2.1f;
    float travelShare = 0.9f;  ///< 0 faces the way the nose points, 1 the way the vehicle moves.
    float turnRate = 5;        ///< Per second.
    float restFieldOfView = 56;
    float fastFieldOfView = 64;
    float fastSpeed = 32;  ///< Metres a second at which the view is widest.

private:
    Station advance(const Pose& targetPose, float seconds) override;

    bool following_ = false;
    Vec3 lastPosition_{};
    Vec3 velocity_{};
    float heading_ = 0;
};

/// Swings round its target from one station to another, with headings counted from the target's own.
class OrbitingRig : public CameraRig {
public:
    Station from{180, 6, 1};
    Station to{0, 6, 2};
    float duration = 4;  ///< Seconds.

private:
    Station advance(const Pose& targetPose, float seconds) override;

    float elapsed_ = 0;
};

}  // namespace cs
