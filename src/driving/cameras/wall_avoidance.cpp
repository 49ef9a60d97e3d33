/*
 * Moves the camera in front of walls between it and the player, unless a stored setting turns this
 * off. Each late update casts a ray from the player's map sprite to the camera, then eases the
 * camera from its last corrected position. CameraDebug enables or disables that component by the
 * setting, which the two button handlers write.
 */
#include "driving/cameras/wall_avoidance.h"

#include "common/keys.h"
#include "common/tags.h"
#include "platform/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/camera_rig.h"
#include "platform/scene/scene.h"

namespace cs {

void CameraCollisionHandler::onStart() {
    if (object().get<CameraRig>()) cameraTransform = object();

    const auto sprites = scene().findObjects(
        [](const Object& object) { return object.tag == tags::player && object.get<MapSprite>(); });
    if (sprites.empty()) {
        log().error("No sprite object tagged '{}' was found", tags::player);
    } else {
        target = sprites[0];
    }

    if (cameraTransform) previousPosition = smoothPosition = cameraTransform->position();
}

void CameraCollisionHandler::PreventCollision() {
    if (!cameraTransform || !target) return;
    const Vec3 wanted = cameraTransform->position();
    const Vec3 from = target->drawnPose().position;
    const auto wall = engine().physics().raycast(from, directionOf(wanted - from),
                                                 glm::distance(from, wanted), collideWith);

    // Easing starts from the last corrected position, not from where the camera stands now. With a
    // wall hit at x = 5 and its normal along -x, the aim is x = 4.8.
    smoothPosition =
        wall ? blend(previousPosition, wall->point + wall->normal * collisionOffset, smoothingFactor)
             : blend(previousPosition, wanted, deltaTime() * smoothingSpeed);
    cameraTransform->setPosition(smoothPosition);
    previousPosition = smoothPosition;
}

void CameraDebug::onStart() {
    _cameraAntiCollision->setEnabled(allowed());
}

void CameraDebug::onCollisionEnter(const Collision&) {
    if (allowed()) _cameraAntiCollision->setEnabled(true);
}

void CameraDebug::onCollisionExit(const Collision&) {
    if (allowed()) _cameraAntiCollision->setEnabled(false);
}

bool CameraDebug::allowed() const {
    // The key's presence alone means off; its value is not read here.
    return !store().has(keys::wallAvoidanceOff);
}

void ChangeStatusCamCollision::_OffCollision() {
    store().set(keys::wallAvoidanceOff, "collision on");
}

void ChangeStatusCamCollision::_OnCollision() {
    store().erase(keys::wallAvoidanceOff);
}

}  // namespace cs
