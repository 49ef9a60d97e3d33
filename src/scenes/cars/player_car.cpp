/*
 * Assembles a player's car in two stages. First equip gives a driven object its sounds, tyre
 * effects, recovery, relays and cockpit camera, and gathers them in a PlayerCar; then fitBody and
 * fitCockpit build one variant's looks and write its parts into what that PlayerCar refers to. For
 * the selected car the second stage waits in reserved templates, so until one is built the relays
 * and the gauges have no parts to work on. For a room's car both stages run at once.
 */
#include "scenes/cars/player_car.h"

#include "common/keys.h"
#include "content/sounds/sounds.h"
#include "driving/vehicle/car_effects.h"
#include "driving/vehicle/player_chassis.h"
#include "frontend/helpers/switches.h"
#include "frontend/settings/effects.h"
#include "garage/catalogue/catalogue.h"
#include "garage/inventory/fitting.h"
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

// The source sits on the car itself and is not told to start: addSounds sets playOnEnable for the
// engine alone and hands the screech to the controller.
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
    // The crash gets a source of its own, so playing it leaves the clips of the two loops alone.
    car.add<CrashSound>(car.add<AudioSource>(), sound(assets, Sound::Crash));
}

/// Gives a wheel a skid mark, and returns its smoke.
ParticleSystem& addTyreEffects(Object& car, WheelCollider& wheel) {
    // Local to the collider's parent, yet used below as a place in the car's frame, so the two
    // frames must agree. Lowering y by the origin's height puts the patch at road level while the
    // car stands level.
    const Vec3 mount = wheel.object().localPosition();
    Object& patch = car.addChild("contact patch", {{mount.x, -playerChassis.originHeight, mount.z}});
    // Having the key is what counts, not its value. The smoke is made either way, because equip
    // gives the controller a reference to it.
    if (!car.scene().engine().store().has(keys::effectsOff))
        patch.add<SkidMark>(wheel, patch.add<TrailRenderer>());
    return patch.add<ParticleSystem>(ParticleSettings::tyreSmoke());
}

// Reserves four wheels on the hubs for every set in the catalogue, filed under the set's selection
// key. That is cheap, because a reserved wheel costs nothing until it is first switched on.
void fitSelectedWheels(Object& variant, const CarLooks& looks) {
    auto& fitter = variant.add<gamewheelselect>();
    for (const WheelSet& set : catalogue(variant.scene().engine())->wheels) {
        auto& wheels = fitter.sets.emplace_back(gamewheelselect::Set{set.selectionKey}).wheels;
        // Index i means the same corner in both arrays, in the order of CarLooks: 0 is front left
        // and 3 is rear right.
        for (std::size_t i = 0; i < wheels.size(); ++i) wheels[i] = reserveWheel(*looks.hubs[i], set.type);
    }
}

/// With the selected wheel set, or else the stock one.
void fitBody(Object& variant, const CarModel& model, const PlayerCar& car, bool selectedWheels) {
    const CarLooks looks =
        selectedWheels ? addCarLooksWithoutWheels(variant, model) : addCarLooks(variant, model);
    if (selectedWheels) fitSelectedWheels(variant, looks);
    // The controller moves the objects that hold the hubs, so whatever wheel hangs on a hub
    // follows, and the controller need not know which set was fitted.
    car.controller->setWheelMeshes(looks.wheels);
    car.controller->_effect_exhaust = looks.exhaustFlash;
    variant.add<BrakeLights>(car.controller->rearLeftCollider, looks.brakeLights);
    car.outside->get<yesornoactivescrpt>()->_obj = looks.body;
}

void fitCockpit(Object& variant, const CarModel& model, const PlayerCar& car) {
    const Cockpit cockpit = addCockpit(variant, model);
    car.inside->get<yesornoactivescrpt>()->_obj = cockpit.root;
    // The pose is in the car's frame and can be taken over as it is, because the eye is a direct
    // child of the car and the variant is added without an offset.
    car.eye->setLocalPose(cockpit.eye);
    car.cockpit->Steer = cockpit.steering;
    car.cockpit->Tachometer = cockpit.tachometerNeedle;
    car.cockpit->Speedometer = cockpit.speedometerNeedle;

    // Wraps each object without changing the order, since the choice stored in _template below
    // picks among these variants.
    const auto parts = [](const List<Ref<Object>>& objects) {
        List<CarInterior> list;
        for (const Ref<Object>& object : objects) list.push_back({object});
        return list;
    };
    auto& interior = variant.add<InteriorSettings>();
    interior.Interior = parts(cockpit.interiors);
    interior.Steer = parts(cockpit.steeringWheels);
    interior.Seats = parts(cockpit.seats);
    interior._template = {cockpit.choice.dashboard, cockpit.choice.steeringWheel, cockpit.choice.seats};
}

/// Makes `car` that variant. Every variant runs on the same chassis.
Template variantTemplate(const CarVariant& variant, const PlayerCar& car) {
    // The lambda copies the variant and the references in car, because it may run long after
    // addVariants has returned. A model "x" at level 2 gives the name "car-x-2", the same pattern
    // that fitRoomCar uses.
    return {fmt::format("car-{}-{}", variant.model, variant.level), [=](Object& object) {
                const Asset<CarModel> model = loadCar(object.scene().engine(), variant.model, variant.level);
                car.controller->_car_settings = variant.settings;
                fitBody(object, *model, car, true);
                fitCockpit(object, *model, car);
            }};
}

/// Lists every variant. Only the selected one is ever built.
void addVariants(const PlayerCar& car) {
    Scene& scene = car.object->scene();
    Store& store = scene.engine().store();
    const Asset<Catalogue> all = catalogue(scene.engine());
    // The activation and the wheel fitter go by the keys alone: two would give two cars, and none no wheels.
    all->dropSurplusSelections(store);
    // Must follow the dropping of surplus keys. If the store holds no key for the set that
    // chosenWheels settles on, one is written, so that the fitter, which sees only keys, still
    // finds a set to put on.
    const std::string& wheelKey = all->chosenWheels(store).selectionKey;
    if (!store.has(wheelKey)) store.setString(wheelKey, "selected wheel");

    auto& activation = car.object->add<selectedcaractivation>();
    for (const CarVariant& variant : all->variants) {
        // Each variant is reserved as a child of the car and paired with its selection key, by
        // which the activation picks the one to switch on.
        Object& reserved = scene.reserve(variantTemplate(variant, car), {}, car.object.get());
        activation.car.push_back({reserved, variant.selectionKey});
    }
}

/// An object that passes its own switch on to a part of the variant.
Object& addRelay(Object& car, std::string name, bool on) {
    // The relay has no target yet: fitBody or fitCockpit sets _obj when the variant is built.
    Object& relay = car.addChild(std::move(name));
    relay.setActive(on);
    relay.add<yesornoactivescrpt>();
    return relay;
}

/// What every player's car has besides its looks.
PlayerCar equip(Object& object, PlayerController& controller) {
    // Needs a controller whose rear wheel colliders are already set, as both are dereferenced
    // here.
    controller.useEffects = true;
    controller.RLWParticleSystem = addTyreEffects(object, *controller.rearLeftCollider);
    controller.RRWParticleSystem = addTyreEffects(object, *controller.rearRightCollider);
    addSounds(object, controller);
    object.add<graphics>();

    // Made ahead of the others because two fields use it: the relay itself, and the cockpit
    // camera, which sits on it and so is switched off along with it.
    Object& inside = addRelay(object, "inside", false);
    const PlayerCar car{.object = object,
                        .body = object.get<RigidBody>(),
                        .controller = controller,
                        .recovery = object.add<CarRecovery>(playerChassis.originHeight),
                        .outside = addRelay(object, "outside", true),
                        .inside = inside,
                        .eye = object.addChild("eye"),
                        .cockpit = inside.add<CameraInteriorSmoothLooking>()};
    return car;
}

}  // namespace

PlayerCar addPlayerCar(Scene& scene, const Pose& onGround) {
    Object& object = scene.create("player car", standingAt(onGround, playerChassis));
    // The car is made drivable before equip runs, which supplies the colliders that the tyre
    // effects need.
    const PlayerCar car = equip(object, makePlayerDriven(object, {}));
    addVariants(car);
    return car;
}

PlayerCar fitRoomCar(Object& object, PlayerController& controller, const CarVariant& variant) {
    const PlayerCar car = equip(object, controller);
    const Asset<CarModel> model = loadCar(object.scene().engine(), variant.model, variant.level);
    controller._car_settings = variant.settings;
    Object& looks = object.addChild(fmt::format("car-{}-{}", variant.model, variant.level));
    // Passing false fits the stock wheels and leaves this player's own selection out of it, so the
    // result depends on the variant alone.
    fitBody(looks, *model, car, false);
    fitCockpit(looks, *model, car);
    return car;
}

}  // namespace cs
