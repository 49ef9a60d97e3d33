#include "scenes/cars/player_car.h"

#include "common/keys.h"
#include "content/sounds/sounds.h"
#include "driving/vehicle/car_effects.h"
#include "driving/vehicle/player_chassis.h"
#include "garage/catalogue/catalogue.h"
#include "platform/engine.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/scene.h"

namespace cs {

namespace {

// The models are drawn round the running gear that the physics has.
static_assert(chassis::originHeight == playerChassis.originHeight &&
              chassis::wheelRadius == playerChassis.wheelRadius &&
              2 * chassis::halfTrack == playerChassis.track &&
              2 * chassis::halfWheelbase == playerChassis.wheelbase);

constexpr float idlePitch = 0.8f;

AudioSource& addLoop(Object& car, Sound which) {
    auto& source = car.add<AudioSource>();
    source.clip = sound(car.scene().engine().assets(), which);
    source.loop = true;
    return source;
}

void addSounds(Object& car, PlayerController& controller) {
    Assets& assets = car.scene().engine().assets();
    controller.useSounds = controller.useTurbos = controller.useExhaust = true;
    controller.carEngineSound = addLoop(car, Sound::Engine);
    controller.carEngineSound->pitch = idlePitch;
    controller.carEngineSound->playOnEnable = true;
    controller.tireScreechSound = addLoop(car, Sound::Screech);
    controller._audio = sound(assets, Sound::Turbo);
    controller._exhaust_sound = sound(assets, Sound::Backfire);
    car.add<CrashSound>(car.add<AudioSource>(), sound(assets, Sound::Crash));
}

/// Gives a wheel a skid mark, and returns its smoke.
ParticleSystem& addTyreEffects(Object& car, WheelCollider& wheel) {
    const Vec3 mount = wheel.object().localPosition();
    Object& patch = car.addChild("contact patch", {{mount.x, -playerChassis.originHeight, mount.z}});
    if (!car.scene().engine().store().has(keys::effectsOff))
        patch.add<SkidMark>(wheel, patch.add<TrailRenderer>());
    return patch.add<ParticleSystem>(ParticleSettings::tyreSmoke());
}

}  // namespace

PlayerCar addPlayerCar(Scene& scene, const Pose& onGround) {
    const Asset<CarModel> model = defaultCar(scene.engine());
    Object& car = scene.create("player car", standingAt(onGround, playerChassis));
    const CarLooks looks = addCarLooks(car, *model);

    controllthecar& controller = makePlayerDriven(car, looks.wheels);
    controller._car_settings = catalogue(scene.engine())->variants[0].settings;
    controller._effect_exhaust = looks.exhaustFlash;
    controller.useEffects = true;
    controller.RLWParticleSystem = addTyreEffects(car, *controller.rearLeftCollider);
    controller.RRWParticleSystem = addTyreEffects(car, *controller.rearRightCollider);
    addSounds(car, controller);
    car.add<BrakeLights>(controller.rearLeftCollider, looks.brakeLights);

    return {.object = car,
            .body = car.get<RigidBody>(),
            .controller = controller,
            .recovery = car.add<CarRecovery>(playerChassis.originHeight),
            .outside = looks.body,
            .cockpit = addCockpit(car, *model)};
}

}  // namespace cs
