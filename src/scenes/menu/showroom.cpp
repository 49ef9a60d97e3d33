/*
 * Builds the menu's garage room with the car and wheels on show, and lets buttons change them.
 * addShowroom makes the room, then puts spawners, deleter, wheel chooser and podium on one shared
 * spot object. The Showroom it returns keeps references to these, and showOnClick binds buttons to
 * them.
 */
#include "scenes/menu/showroom.h"

#include "common/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "scenes/garage/podium.h"
#include "scenes/garage_room.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/messages.h"
#include "scenes/music.h"

namespace cs {

namespace {

template <class Item>
Template preview(const Item& item, std::string_view tag) {
    // The item is copied into the callback, but the tag is only a view, so its characters must
    // outlive the template. Both callers pass constants from `tags`.
    return {"preview", [item, tag](Object& object) {
                object.tag = tag;
                object.add<Exhibit>(item);
            }};
}

List<Ref<CarSpawner>> addSpawners(Object& spot, const Catalogue& all) {
    // The fallback gets the same three spawners as the list. Their order matters, because a car's
    // level is the index: 0 stock, 1 and 2 the tuned ones.
    auto& fallback = spot.add<inmenufix>();
    List<Ref<CarSpawner>> spawners{fallback._spawnStock = spot.add<stockcustomizationplayer>(),
                                   fallback._spawnTune1 = spot.add<tune1customizationplayer>(),
                                   fallback._spawnTune2 = spot.add<tune2customizationplayer>()};
    for (const Ref<CarSpawner>& spawner : spawners) {
        spawner->_scr = fallback;
        spawner->_panel = kit::infoMessage("garage.car_selected", Icon::Car);
    }
    for (const CarVariant& car : all.variants) {
        // A variant of level 1 goes to the second spawner. The level must stay within 0 to 2.
        spawners[car.level]->cars.push_back(
            {car.selectionKey, preview(car, tags::carPreview), spot, car.multiplayerId});
    }
    return spawners;
}

menuwheelschange& addWheelChooser(Object& spot, const Catalogue& all) {
    auto& chooser = spot.add<menuwheelschange>();
    chooser._rect = spot;
    chooser._panel = kit::infoMessage("garage.wheels_fitted", Icon::Wheel);
    for (const WheelSet& set : all.wheels) chooser.previews[set.type] = preview(set, tags::wheelPreview);
    return chooser;
}

}  // namespace

// The car must be one of the catalogue's variants, since it is looked up by multiplayerId in the
// spawner of its level. The third car in that list makes the button pass 2 to _Check.
void Showroom::showOnClick(Widget button, const CarVariant& car) const {
    CarSpawner& spawner = *spawners[car.level];
    const auto entry = std::ranges::find(spawner.cars, car.multiplayerId, &CarEntry::multiplayerId);
    button.onClick(*deleter, &CarDeleter::_DeleteCars)
        .onClick(spawner, &CarSpawner::_Check, static_cast<int>(entry - spawner.cars.begin()));
}

void Showroom::showOnClick(Widget button, const WheelSet& set) const {
    button.onClick(*wheels, menuwheelschange::selectionOf(set.type));
}

Showroom addShowroom(Scene& scene) {
    const Asset<Catalogue> all = catalogue(scene.engine());
    // Done before anything is spawned, so the spawners and the chooser are set up after the store
    // has been put in order.
    all->dropSurplusSelections(scene.engine().store());

    const GarageRoom room = addGarageRoom(scene);
    room.camera->object().add<AudioListener>();
    addMenuMusic(scene);
    Object& spot = *room.showSpot;
    // Braces evaluate from left to right, so the parts are added in the order of Showroom's
    // members.
    Showroom showroom{kit::screen(scene, "screen"), addSpawners(spot, *all), spot.add<CarDeleter>(),
                      addWheelChooser(spot, *all)};
    spot.add<Podium>();  // Last, so that it starts with both previews there.

    // Ends at half the screen's width, fading from 0.8 opacity to none towards the right, so the
    // shade has no hard edge.
    showroom.screen.child("shade", {.anchorMax = {0.5f, 1}})
        .on({.color = theme::night.withAlpha(0.8f),
             .gradientTo = theme::night.withAlpha(0),
             .gradientDirection = Direction::Right});
    return showroom;
}

}  // namespace cs
