#include "scenes/chase/pursuit.h"

#include "common/tags.h"
#include "content/radio/radio.h"
#include "frontend/helpers/destroyers.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"

namespace cs {

namespace {

// Round the player's hull, a little larger: metres.
constexpr Vec3 contactSize{2.3f, 1.2f, 4.9f};
constexpr Vec3 contactCentre{0, 0.3f, 0};

Ref<DispetcherVoice> addRadio(Scene& scene) {
    Object& object = scene.create("Police radio");
    auto& radio = object.add<DispetcherVoice>();
    radio._audioSrc = object.add<AudioSource>();
    radio.load([&scene](std::string_view set) { return radioClips(scene.engine(), set); });
    return radio;
}

/// Round the player's car: what the spawners on the roads notice, and what the police cars' bumpers hurt.
Object& addContact(const Drive& drive) {
    Object& contact = drive.car.object->addChild("Police contact");
    contact.tag = tags::playerChasing;
    contact.layer = layers::chase;
    contact.add<Collider>(Collider::Box{contactSize}, contactCentre).isTrigger = true;
    return contact;
}

}  // namespace

Pursuit addPursuit(const Drive& drive, const ChaseData& chase) {
    const Ref<DispetcherVoice> radio = addRadio(drive.scene);

    Object& control = drive.rules->addChild("Dispatcher");
    control.tag = tags::policeDispatcher;
    auto& dispatcher = control.add<CentralDispetcher>();
    dispatcher._needForNextLevel = chase.levels;
    dispatcher.Ogranichitel = chase.limit;
    dispatcher._Voices = radio;

    Object& car = drive.rules->addChild("Chase health");
    car.tag = tags::chaseHealth;
    auto& health = car.add<HealthContainer>();
    health.i = chase.health;
    health._Voices = radio;

    Object& contact = addContact(drive);
    // Leaving takes the health away with the rules, and the police must not reach for it after.
    drive.loadingScreen->add<autodestroyy>()._dest = contact;
    return {radio, dispatcher, health, contact};
}

}  // namespace cs
