#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace cs {

/// The sprite that stands for its object on the minimap. The player's is also where the camera's line of
/// sight starts.
class MapSprite : public Component {};

/// Keeps a rig's camera from passing through walls. Attach it after the rig, on the same object.
class CameraCollisionHandler : public Component {
public:
    LayerMask collideWith;
    float collisionOffset = 0.2f;  ///< Metres kept from the surface.
    float smoothingSpeed = 5;      ///< Per second, towards the rig's position while nothing is in the way.
    float smoothingFactor = 0.1f;  ///< Per frame, towards the surface while something is.
    Ref<Object> cameraTransform;
    Ref<Object> target;
    Vec3 smoothPosition{};
    Vec3 previousPosition{};

    void PreventCollision();

private:
    void onStart() override;
    void onLateUpdate() override { PreventCollision(); }
};

/// Switches the wall avoidance by the player's setting and, if its object has a body, by that body's
/// contacts.
class CameraDebug : public Component {
public:
    Ref<Component> _cameraAntiCollision;

private:
    void onStart() override;
    void onCollisionEnter(const Collision&) override;
    void onCollisionExit(const Collision&) override;
    bool allowed() const;
};

/// The settings buttons of the wall avoidance.
class ChangeStatusCamCollision : public Component {
public:
    void _OffCollision();
    void _OnCollision();
};

}  // namespace cs
