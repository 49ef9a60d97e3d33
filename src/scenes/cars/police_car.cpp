#include "scenes/cars/police_car.h"

#include "common/tags.h"
#include "content/props/police.h"
#include "content/sounds/sounds.h"
#include "driving/ai/ai_chassis.h"
#include "driving/ai/car_audio.h"
#include "driving/ai/sensors.h"
#include "driving/police/companions.h"
#include "driving/police/health.h"
#include "driving/police/upkeep.h"
#include "platform/engine.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/scene.h"
#include "scenes/cars/car_looks.h"

namespace cs {

namespace {

// Metres.
constexpr int removedBeyond = 220;
constexpr float sirenRange = 130;

constexpr float flashTime = 0.5f;  // Seconds.

CarLooks addLooks(Object& car, const PoliceModel& police, Hunter hunter) {
    Engine& engine = car.scene().engine();
    const Asset<CarModel> model = loadCar(engine, police.body, 0);
    // A derby's rammers crowd round the player, so only the nearest are drawn in full.
    constexpr float rammersInFull = 14;  // Metres.
    if (hunter == Hunter::Rammer) return addSharedCarLooks(car, *model, rammersInFull);
    Object& bar = car.addChild("light bar", {{0, -chassis::originHeight - model->body.drop, 0}});
    bar.add<MeshRenderer>(
           engine.assets().get<Mesh>(police.body + " light bar", [&] { return buildLightBar(*model); }))
        .castsShadow = false;
    auto& lights = bar.add<FlashingLightsAtRoof>();
    lights.Material_var_1 = lightBarMaterials(true);
    lights.Material_var_2 = lightBarMaterials(false);
    lights._time = flashTime;
    return addSharedCarLooks(car, *model);
}

/// The pace of a hunter: it slows only for the way the player is turning.
void setPace(AIDriver& driver) {
    driver.m_CautiousSpeedFactor = 0.55f;
    driver.m_CautiousMaxAngle = 110;
    driver.m_AccelSensitivity = 0.3f;
    driver.m_BrakeSensitivity = 0.3f;
    driver.m_AccelWanderAmount = 0.05f;
    driver.m_LateralWanderDistance = 1.5f;
    driver.m_LateralWanderSpeed = 0.3f;
}

/// What a hunter feels ahead of its bonnet with.
Object& addFeeler(Object& car) {
    Object& feeler = car.addChild("feeler", {{0, 0.3f, 2.2f}});
    feeler.add<Collider>(Collider::Box{{1.2f, 0.2f, 0.5f}}).isTrigger = true;
    return feeler;
}

void addPoliceDriver(Object& car) {
    auto& driver = car.add<PoliceAIControl>();
    setPace(driver);
    car.add<FindChasingTargetPolice>()._script = driver;
    car.add<ChasingSystem>()._policeCar = driver;

    auto& checker = addFeeler(car).add<PoliceAIReverseCollisionChecker>();
    checker._script = driver;
    checker._LayerMask = {defaultLayer, layers::barrier};
}

/// A rammer is a plain AI car, which finds the player for itself and drives at it for good, backing off
/// whatever else it runs into: the arena's walls and the other rammers.
void addRammerDriver(Object& car) {
    auto& driver = car.add<CarAIControl>();
    setPace(driver);
    driver.m_BrakeCondition = BrakeCondition::TargetDirectionDifference;
    driver.m_Driving = true;
    car.add<FindTarget>()._script = driver;

    addFeeler(car).add<helper>().carAIControl = driver;
}

void addDriver(Object& car, Hunter hunter) {
    if (hunter == Hunter::Rammer) {
        addRammerDriver(car);
    } else {
        addPoliceDriver(car);
    }
    // This also takes away a car that falls off the world.
    car.add<AutoDestroyPoliceCar>().destroyDistance = removedBeyond;
}

/// Hurts the player's car in a chase for as long as they touch: the player's car is met by a volume a little
/// larger than its own hull, and this is as large as the hull. A rammer's only counts as a hit.
void addBumper(Object& car, Hunter hunter) {
    constexpr Vec3 size{1.8f, 1.05f, 4.3f}, centre{0, 0.33f, 0};
    Object& bumper = car.addChild("bumper");
    bumper.add<Collider>(Collider::Box{size}, centre).isTrigger = true;
    if (hunter != Hunter::Police) {
        bumper.tag = tags::rammer;
        return;
    }
    auto& damage = bumper.add<HealthPointsPoliceSystem>();
    damage._tags = {std::string(tags::playerChasing)};
    damage.TEXT_HP_TAG = tags::chaseHealth;
}

void addSounds(Object& car, Hunter hunter) {
    Engine& engine = car.scene().engine();
    auto& motor = car.add<CarAudio>();
    motor.engineSoundStyle = CarAudio::EngineAudioOptions::Simple;
    motor.highAccelClip = sound(engine.assets(), Sound::Engine);
    motor.lowPitchMin = 0.7f;
    motor.lowPitchMax = 2.3f;
    motor.highPitchMultiplier = 1;

    if (hunter == Hunter::Rammer) return;
    // On a child, because the engine sound clears its own object of sources.
    auto& siren = car.addChild("siren").add<AudioSource>();
    siren.clip = sound(engine.assets(), Sound::Siren);
    siren.loop = siren.spatial = siren.playOnEnable = true;
    siren.maxDistance = sirenRange;
    siren.startTime = engine.random().range(0, siren.clip->length);
}

/// What its wheels smoke with when they slide.
void addTyreSmoke(Object& car) {
    const Vec3 rearAxle{0, 0.06f - aiChassis.originHeight, -aiChassis.wheelbase / 2};
    car.addChild("tyre smoke", {rearAxle}).add<ParticleSystem>(ParticleSettings::tyreSmoke());
}

void addSolid(Object& object, Vec3 size, Vec3 centre) {
    constexpr float slippery = 0.1f;
    auto& solid = object.add<Collider>(Collider::Box{size}, centre);
    solid.fixed = true;
    solid.friction = slippery;
}

}  // namespace

Template policeCar(Engine& engine, const PoliceModel& model, float lowest, Hunter hunter) {
    // Looks that are never shown, and hold the meshes for as long as the scene lasts.
    Object& spare = engine.scene().create(model.body + " meshes");
    spare.setActive(false);
    addLooks(spare, model, hunter);

    const auto build = [model, lowest, hunter](Object& car) {
        car.layer = layers::chase;
        CarController& controller = makeAiDriven(car, model.topSpeed);
        controller.m_FullTorqueOverAllWheels = 4200;
        controller.m_ReverseTorque = 400;
        car.tag = car.getInChildren<Collider>()->object().tag = tags::policeCar;
        car.add<MakesRoom>();
        if (hunter == Hunter::Police) car.add<JoinsAtSpeed>();
        car.add<WreckRemoval>(lowest);
        addDriver(car, hunter);
        addBumper(car, hunter);
        addSounds(car, hunter);
        // A derby fills with rammers, which never stop coming: they leave out the smoke.
        if (hunter != Hunter::Rammer) addTyreSmoke(car);
        for (const Ref<Object>& placeholder : controller.m_WheelMeshes) placeholder->destroy();
        controller.m_WheelMeshes = addLooks(car, model, hunter).wheels;
    };
    return {model.body, build};
}

Template roadBlock(const PoliceModel& model, float width) {
    const auto build = [model, width](Object& block) {
        constexpr Vec3 carSize{1.8f, 1.4f, 4.7f};
        constexpr Vec3 barrierSize{3, 1, 0.7f};
        constexpr float halfGap = 2.6f;
        const auto barrierMesh = block.scene().engine().assets().get<Mesh>(
            "police barrier", [&] { return buildBarrier(barrierSize); });

        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 place{side * (halfGap + carSize.z / 2), chassis::originHeight, 0};
            Object& car = block.addChild("parked car", {place, euler(0, -side * 80, 0)});
            addLooks(car, model, Hunter::Police);
            addSolid(car, carSize, {0, carSize.y / 2 - chassis::originHeight, 0});

            for (float x = halfGap + carSize.z; x < width / 2; x += barrierSize.x) {
                Object& barrier = block.addChild("barrier", {{side * (x + barrierSize.x / 2), 0, 0}});
                barrier.add<MeshRenderer>(barrierMesh);
                addSolid(barrier, barrierSize, {0, barrierSize.y / 2, 0});
            }
        }
    };
    return {"road block", build};
}

}  // namespace cs
