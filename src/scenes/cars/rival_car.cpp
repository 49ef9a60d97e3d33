/*
 * Makes the template of a racing opponent. Its build first makes the car AI driven, then adds the
 * driver, the sensors, the course tracking and the scoring, and last the engine sound and the
 * looks. The driver is the hub: sensors, drift pose and tyre effects are all tied to it. The
 * visible car hangs under a separate child, with one reserved look for each of three tuning
 * levels, so meshes are loaded only for a look that gets built.
 */
#include "scenes/cars/rival_car.h"

#include "common/keys.h"
#include "common/tags.h"
#include "content/sounds/sounds.h"
#include "driving/ai/ai_chassis.h"
#include "driving/ai/car_audio.h"
#include "driving/ai/car_parts.h"
#include "driving/ai/drift_pose.h"
#include "driving/ai/sensors.h"
#include "driving/races/co_driver.h"
#include "driving/races/duel.h"
#include "driving/races/duel_start.h"
#include "platform/engine.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/scene.h"
#include "scenes/cars/car_looks.h"

namespace cs {

namespace {

// Indexed by tuning level, so a level must be 0, 1 or 2; level 2 gets "sport1".
constexpr const char* wheelsByLevel[] = {"stock", "spici1", "sport1"};
constexpr float hearingRange = 75;  // Metres.

CarAIControl& addDriver(Object& car) {
    // The drift's pushes come mostly from behind, and so keep up the pace that its pedals would lose.
    constexpr Vec3 pushPoint{0.25f, 0.5f, -1};

    auto& driver = car.add<CarAIControl>();
    driver._isRacer = true;
    driver.m_BrakeCondition = BrakeCondition::TargetDirectionDifference;
    driver.m_CautiousSpeedFactor = 0.5f;
    driver.m_CautiousMaxAngle = 25;
    driver.m_CautiousAngularVelocityFactor = 15;
    driver.m_SteerSensitivity = 0.035f;
    driver.m_AccelSensitivity = 0.1f;
    driver.m_BrakeSensitivity = 0.3f;
    driver.m_LateralWanderDistance = 1;
    // The right-hand point mirrored across the car's middle: 0.25 becomes -0.25, while height and
    // distance behind stay the same.
    driver._driftToLeft = car.addChild("left drift point", {pushPoint * Vec3{-1, 1, 1}});
    driver._driftToRight = car.addChild("right drift point", {pushPoint});
    return driver;
}

void addSensors(Object& car, CarAIControl& driver) {
    // Looked up before the feeler is added below, since that brings a second collider which is not
    // the hull.
    Object& hull = car.getInChildren<Collider>()->object();
    hull.tag = tags::rival;
    hull.add<MainEnemyScriptLinker>()._link = driver;

    // Drift zones meet the feeler as well as the hull, so the car scores eight ticks a second in them. That
    // is what makes the bonus of a harder difficulty tell.
    Object& feeler = car.addChild("feeler", {{0, 0.4f, 2.6f}});
    feeler.add<Collider>(Collider::Sphere{0.2f}).isTrigger = true;
    feeler.add<EnemyReverseChecker>()._script = driver;
}

void addEngineSound(Object& car) {
    auto& audio = car.add<CarAudio>();
    // One clip serves all four roles, so the pitch range below has to tell slow from fast.
    audio.lowAccelClip = audio.lowDecelClip = audio.highAccelClip = audio.highDecelClip =
        sound(car.scene().engine().assets(), Sound::Engine);
    audio.lowPitchMin = 0.7f;
    audio.lowPitchMax = 2.3f;
    audio.highPitchMultiplier = 1;
    audio.maxRolloffDistance = hearingRange;
}

AudioSource& addScreech(Object& drawn) {
    auto& screech = drawn.add<AudioSource>();
    screech.clip = sound(drawn.scene().engine().assets(), Sound::Screech);
    // The loop runs from the moment it is enabled, but silently, so a screech needs only a change
    // of volume.
    screech.loop = screech.spatial = screech.playOnEnable = true;
    screech.maxDistance = hearingRange;
    screech.volume = 0;
    return screech;
}

/// What a drift draws on the road. It is left there when the drift is over, until it has faded.
Template skidTrail() {
    return {"skid trail", [](Object& stroke) {
                const auto& trail = stroke.add<TrailRenderer>();
                // Tied to the trail's own lifetime, so the stroke persists just as long as its
                // last mark takes to fade.
                stroke.add<SkidTrail>().m_PersistTime = trail.lifetime;
            }};
}

// Adds one patch at each end of the rear axle, left first. Smoke and trail are appended together,
// so equal indices in the driver's two lists mean the same wheel.
void addTyreEffects(Object& drawn, CarAIControl& driver) {
    constexpr float clearance = 0.06f;  // Metres. The body squats under the drift's pushes.
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 place{side * aiChassis.track / 2, clearance - aiChassis.originHeight,
                         -aiChassis.wheelbase / 2};
        Object& patch = drawn.addChild("contact patch", {place});
        driver._particles.push_back(patch.add<ParticleSystem>(ParticleSettings::tyreSmoke()));
        // The trail is an instance of a template, not a component of the patch, because a finished
        // stroke has to stay behind on the road while the car drives on.
        driver.trails.push_back(drawn.scene().instantiate(skidTrail(), {}, &patch).get<TrailRenderer>());
    }
}

// The build keeps references to pose and controller, so both must outlive the reservation; they
// belong to the same car. The model's id and the level are copied.
Object& reserveLook(DriftPose& pose, CarController& controller, const std::string& model, int level) {
    const auto build = [&pose, &controller, id = model, level](Object& look) {
        const Asset<CarModel> model = loadCar(look.scene().engine(), id, level);
        const CarLooks looks = addCarLooks(look, *model, wheelsByLevel[level]);
        // addCarLooks leaves the lights switched off, so their object is switched on here before
        // BrakeLight is put on it.
        looks.brakeLights->setActive(true);
        looks.brakeLights->add<BrakeLight>().car = controller;
        addMudFlaps(looks, *model, controller);
        // Each look that is built overwrites this, so the pose turns the wheels of the latest one.
        pose.wheels = looks.wheels;
    };
    return pose.scene().reserve({"look", build}, {}, &pose.object());
}

void addLooks(Object& car, CarAIControl& driver, const std::string& model) {
    Object& drawn = car.addChild("drawn");
    auto& pose = drawn.add<DriftPose>(driver, addScreech(drawn));
    if (!driver.store().has(keys::effectsOff)) addTyreEffects(drawn, driver);

    // Relies on makeAiDriven having run on this car, as the result is dereferenced unchecked.
    CarController& controller = *car.get<CarController>();
    auto& tuning = car.add<randomTuning>();
    tuning._style_1 = reserveLook(pose, controller, model, 0);
    tuning._style_2 = reserveLook(pose, controller, model, 1);
    tuning._style_3 = reserveLook(pose, controller, model, 2);
}

}  // namespace

Template rivalCar(const CatalogueModel& model, const RivalSetup& setup) {
    // Copies the id and the setup, because the template may be used after the arguments are gone.
    const auto build = [id = model.id, setup](Object& car) {
        // Has to come first: it supplies the hull's collider and the CarController that addSensors
        // and addLooks look up.
        makeAiDriven(car, setup.topSpeed);
        CarAIControl& driver = addDriver(car);
        addSensors(car, driver);
        car.add<CollisionResistance>();
        car.add<WaypointProgressTracker>().circuit = setup.course.rightLane;
        car.add<CoDriver>(setup.course, setup.player);

        auto& scoring = car.add<driftEnemy>();
        scoring._count = setup.points;
        scoring._text = setup.score;

        addEngineSound(car);
        addLooks(car, driver, id);
    };
    return {model.name, build};
}

}  // namespace cs
