#include "scenes/cars/traffic_car.h"

#include "common/tags.h"
#include "content/cars/car_body.h"
#include "content/sounds/sounds.h"
#include "driving/ai/ai_chassis.h"
#include "driving/ai/car_audio.h"
#include "driving/ai/car_parts.h"
#include "driving/ai/sensors.h"
#include "driving/police/upkeep.h"
#include "driving/traffic/traffic_car.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/scene/scene.h"
#include "scenes/cars/car_looks.h"

namespace cs {

namespace {

// Metres.
constexpr float hearingRange = 60;
// Boxes, and the heights of their middles above the car's origin. They keep clear of the road.
constexpr Vec3 bodySize{2, 0.8f, 4.6f};  ///< Round the hull.
constexpr float bodyHeight = 0.35f;
constexpr Vec3 hornReach{2.4f, 1.2f, 9};  ///< Ahead of the nose.
constexpr float hornHeight = 0.6f;
constexpr float nose = 2.2f;

CarAIControl& addDriver(Object& car) {
    auto& driver = car.add<CarAIControl>();
    driver.m_BrakeCondition = BrakeCondition::TargetDirectionDifference;
    driver.m_CautiousSpeedFactor = 0.4f;
    driver.m_CautiousMaxAngle = 35;
    driver.m_CautiousAngularVelocityFactor = 20;
    driver.m_SteerSensitivity = 0.04f;
    driver.m_AccelSensitivity = 0.06f;
    driver.m_BrakeSensitivity = 0.2f;
    driver.m_LateralWanderDistance = 0.4f;
    driver.m_AccelWanderAmount = 0.15f;
    return driver;
}

/// A trigger of its own, which nothing else meets as part of the traffic, with a source for its sound.
template <class Listener>
void addSoundTrigger(NearTheCamera& earshot, std::string name, Vec3 size, Vec3 centre, Sound which) {
    Object& car = earshot.object();
    Object& trigger = car.addChild(std::move(name), {centre});
    earshot.near.push_back(trigger);
    trigger.layer = defaultLayer;
    trigger.add<Collider>(Collider::Box{size}).isTrigger = true;
    auto& source = trigger.add<AudioSource>();
    source.spatial = true;
    source.maxDistance = hearingRange;
    auto& listener = trigger.add<Listener>();
    listener._Source = source;
    listener._soundEffect = sound(car.scene().engine().assets(), which);
}

void addSounds(Object& car) {
    auto& motor = car.add<CarAudio>();
    motor.engineSoundStyle = CarAudio::EngineAudioOptions::Simple;
    motor.highAccelClip = sound(car.scene().engine().assets(), Sound::Engine);
    motor.lowPitchMin = 0.7f;
    motor.lowPitchMax = 2;
    motor.highPitchMultiplier = 1;
    motor.maxRolloffDistance = hearingRange;

    // The sound triggers only while the car can be heard: a trigger costs something in every step.
    constexpr float earshotPeriod = 0.5f;  // Seconds.
    auto& earshot = car.add<NearTheCamera>(hearingRange, earshotPeriod);
    addSoundTrigger<CarCrash>(earshot, "bodywork", bodySize, {0, bodyHeight, 0}, Sound::Crash);
    addSoundTrigger<TrafficCarBeep>(earshot, "horn", hornReach, {0, hornHeight, nose + hornReach.z / 2},
                                    Sound::Horn);
}

void addPaint(Object& car, const CarLooks& looks, const List<Material>& paints) {
    auto& paint = car.add<TrafficMaterialChange>();
    paint.materialIndex = static_cast<int>(paintSlot);
    paint.newMaterial = paints;
    paint.renderers = {looks.body->get<MeshRenderer>(), looks.far->get<MeshRenderer>()};
}

}  // namespace

Template trafficCar(const std::string& body, const TrafficSetup& setup) {
    const auto build = [body, setup](Object& car) {
        car.layer = layers::traffic;
        CarController& controller = makeAiDriven(car, setup.topSpeed);
        CarAIControl& driver = addDriver(car);
        car.add<WaypointProgressTracker>().circuit = setup.route;
        car.add<FollowsTracker>();
        car.add<TrafficCollision>()._car_script = driver;
        car.add<CollisionResistance>();
        car.add<MakesRoom>();
        car.add<TrafficUpkeep>();
        // The wheels look for it when effects are asked for, though a car that keeps to its lane never
        // slides.
        car.addChild("tyre smoke", {{0, -aiChassis.originHeight, -aiChassis.wheelbase / 2}})
            .add<ParticleSystem>(ParticleSettings::tyreSmoke());
        addSounds(car);

        const CarLooks looks = addSharedCarLooks(car, *loadCar(car.scene().engine(), body, 0));
        for (const Ref<Object>& placeholder : controller.m_WheelMeshes) placeholder->destroy();
        controller.m_WheelMeshes = looks.wheels;
        looks.brakeLights->setActive(true);
        looks.brakeLights->add<BrakeLight>().car = controller;
        addPaint(car, looks, setup.paints);
    };
    return {body, build};
}

void prepareTrafficBody(Scene& scene, const std::string& body) {
    // Looks that are never shown.
    Object& spare = scene.create(body + " meshes");
    spare.setActive(false);
    addSharedCarLooks(spare, *loadCar(scene.engine(), body, 0));
}

}  // namespace cs
