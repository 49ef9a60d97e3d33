/*
 * Places the race cameras and chooses which one is enabled. One component trails the car at a
 * fixed offset, another swaps camera, listener and models between outside and cockpit, and a third
 * holds the main camera back until a timer ends the intro. None of them calls another.
 */
#include "driving/cameras/views.h"

#include "common/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace cs {

void CameraFollow::onStart() {
    initialCameraPosition = object().position();
    initialCarPosition = carTransform->position();
    absoluteInitCameraPosition = initialCameraPosition - initialCarPosition;
}

void CameraFollow::onStep() {
    const Pose camera = object().pose();
    const Vec3 car = carTransform->position();
    // At followSpeed 2 and a step of 0.02 s the weight is 0.04. The look direction is taken from
    // the position before this move.
    object().setPose({blend(camera.position, car + absoluteInitCameraPosition, followSpeed * deltaTime()),
                      nlerp(camera.rotation, lookRotation(car - camera.position), lookSpeed * deltaTime())});
}

void CameraChange::_ChangeView() {
    // The current view is read off the outside camera, so a change by _ViewFront or _ViewBack
    // counts too.
    enter(_camera_f->enabled() ? View::Cockpit : View::Outside);
}

void CameraChange::enter(View view) {
    useCamera(view);
    _car->setActive(view == View::Outside);
    _interior->setActive(view == View::Cockpit);
}

void CameraChange::useCamera(View view) {
    _camera_f->setEnabled(view == View::Outside);
    _camera_b->setEnabled(view == View::Cockpit);
    // Switching the sound off destroys the listeners.
    if (_audioListener_f) _audioListener_f->setEnabled(view == View::Outside);
    if (_audioListener_b) _audioListener_b->setEnabled(view == View::Cockpit);
}

void RaceStarting::onStart() {
    allCameras = scene().findAll<Camera>();
    // At least one camera must pass this filter, since index 0 is used below.
    std::erase_if(allCameras,
                  [](const Ref<Camera>& camera) { return camera->object().tag != tags::mainCamera; });
    _CutScene->setEnabled(true);
    allCameras[0]->setEnabled(false);
    after("StartTheRace", introSeconds, [this] { StartTheRace(); });
}

void RaceStarting::StartTheRace() {
    _CutScene->setEnabled(false);
    allCameras[0]->setEnabled(true);
    if (_toDestroy) _toDestroy->destroy();
}

}  // namespace cs
