#include "scenes/race/cameras.h"

#include "common/tags.h"
#include "driving/cameras/wall_avoidance.h"
#include "frontend/helpers/switches.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/camera_rig.h"
#include "platform/scene/scene.h"

namespace cs {

namespace {

/// Above the car's own cameras.
constexpr int cutScenePriority = 1;
constexpr float spriteHeight = 1.7f;  ///< Metres above the car's origin.

Object& addTrailingCamera(Scene& scene, const PlayerCar& car) {
    // Over the roof: where a wall stops the camera's line of sight, the camera still looks down on the car.
    Object& sprite = car.object->addChild("Sprite", {{0, spriteHeight, 0}});
    sprite.tag = tags::player;
    sprite.add<MapSprite>();

    Object& camera = scene.create("Main Camera");
    camera.tag = tags::mainCamera;
    camera.add<Camera>();
    camera.add<AudioListener>();
    camera.add<TrailingRig>().target = car.object;

    auto& avoidance = camera.add<CameraCollisionHandler>();
    // The barriers too: a car pushed against one would otherwise put the camera behind it, where the wall
    // fills the bottom of the screen.
    avoidance.collideWith = {defaultLayer, layers::barrier};
    avoidance.collisionOffset = 0.4f;
    // Its smoothing also drops the camera back with speed: by a metre at 100 km/h.
    avoidance.smoothingSpeed = 18;
    avoidance.smoothingFactor = 0.5f;
    camera.add<CameraDebug>()._cameraAntiCollision = avoidance;
    return camera;
}

Object& addCockpitCamera(const PlayerCar& car) {
    Object& head = car.eye->addChild("CameraInterior");
    head.add<Camera>().nearClip = 0.1f;
    head.add<AudioListener>();
    return head;
}

CameraInteriorSmoothLooking& animateCockpit(const PlayerCar& car, Object& head) {
    constexpr float glance = 14;  // Degrees into a bend.
    const auto lookPoint = [&](const char* name, float yaw) -> Object& {
        return car.eye->addChild(name, {euler(0, yaw, 0) * axis::forward * 10.0f});
    };

    CameraInteriorSmoothLooking& cockpit = *car.cockpit;
    cockpit.InteriorCamera = head;
    cockpit._left = lookPoint("Look left", -glance);
    cockpit._right = lookPoint("Look right", glance);
    cockpit._default = lookPoint("Look ahead", 0);
    cockpit.speed = 4;
    cockpit.speedspeed = 4;
    if (!cockpit.input().touchScreen()) car.inside->add<CockpitKeys>().cockpit = cockpit;
    return cockpit;
}

}  // namespace

CarCameras addCarCameras(Scene& scene, const PlayerCar& car) {
    Object& outside = addTrailingCamera(scene, car);
    Object& head = addCockpitCamera(car);

    auto& views = car.object->add<CameraChange>();
    views._camera_f = outside.get<Camera>();
    views._audioListener_f = outside.get<AudioListener>();
    views._camera_b = head.get<Camera>();
    views._audioListener_b = head.get<AudioListener>();
    views._car = car.outside;
    views._interior = car.inside;
    return {views, animateCockpit(car, head)};
}

void addIntroCamera(Scene& scene, const PlayerCar& car) {
    Object& camera = scene.create("Intro camera");
    auto& lens = camera.add<Camera>();
    lens.priority = cutScenePriority;

    // It ends where the trailing camera waits, so there is no cut. It swings round the left, since a rival
    // may stand on the right.
    const TrailingRig trailing;
    lens.fieldOfView = trailing.restFieldOfView;
    auto& swing = camera.add<OrbitingRig>();
    swing.target = car.object;
    swing.from = {.heading = 155, .distance = 4.8f, .height = 0.5f};
    swing.to = {.heading = 0, .distance = trailing.distance, .height = trailing.height};
    swing.duration = RaceStarting::introSeconds;

    auto& intro = scene.create("Intro").add<RaceStarting>();
    intro._CutScene = lens;
    intro._toDestroy = camera;
}

Object& addFinishCamera(Scene& scene, const PlayerCar& car, const CarCameras& cameras, const Pose& finish) {
    const Vec3 place = finish.toWorld({-4, 2.2f, 16});
    Object& camera = scene.create("Finish camera", {place, lookRotation(finish.position - place)});
    camera.setActive(false);
    auto& lens = camera.add<Camera>();
    lens.priority = cutScenePriority;
    lens.fieldOfView = 42;

    auto& follow = camera.add<CameraFollow>();
    follow.carTransform = car.object;
    follow.followSpeed = 3;
    follow.lookSpeed = 10;

    // The player may have finished in the cockpit view.
    camera.add<PhantomLancer>()._other = cameras.views->_car;
    camera.add<AutoOff>()._obj = cameras.views->_interior;
    return camera;
}

}  // namespace cs
