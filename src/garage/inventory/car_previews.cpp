/*
 * Spawns previews of the selected cars and picks the inventory group to show. Spawners that find
 * nothing report to a shared counter, which selects the default car and scans again after the
 * third report.
 */
#include "garage/inventory/car_previews.h"

#include "common/client_info.h"
#include "common/tags.h"
#include "garage/catalogue/catalogue.h"
#include "platform/scene/scene.h"

namespace cs {

void CarSpawner::scan() {
    bool found = false;
    for (int id = 0; id < cars.count(); ++id) {
        if (!store().has(cars[id].carKey)) continue;
        _Check(id);
        found = true;
    }
    if (found) return;
    log().info("No car selected!");
    _scr->_count();
}

void CarSpawner::_Check(int id) {
    const CarEntry& entry = cars[id];
    scene().instantiate(entry.carObject, entry.carTransform->pose());
    // Runs for each selected entry, so with several the id of the last one stands.
    ClientInfo(store()).setCarId(entry.multiplayerId);
    store().set(keys::garageCar, entry.multiplayerId);
}

void CarSpawner::okay() {
    scene().instantiate(_panel);
}

void inmenufix::_count() {
    const List<Ref<CarSpawner>> spawners{_spawnStock, _spawnTune1, _spawnTune2};
    const std::string defaultKey = catalogue(engine())->variants[0].selectionKey;
    // Reports 1 and 2 only erase the default key, and report 3 goes on to write it.
    if (++_tunes != spawners.count()) return store().erase(defaultKey);

    store().setString(defaultKey, "Viberi avto v magaze chelll");
    // The stock spawner goes first because a spawner that again finds nothing makes report 4 or 5,
    // which erases the default key just written.
    for (const Ref<CarSpawner>& spawner : spawners) spawner->scan();
}

void CarDeleter::_DeleteCars() {
    for (const Ref<Object>& preview : scene().findAllWithTag(tags::carPreview)) preview->destroy();
}

void showcars::onStart() {
    if (store().has(keys::stockGroupFirst)) return _Select_Stock();
    show(store().has(keys::tune1GroupFirst) ? _tune1 : store().has(keys::tune2GroupFirst) ? _tune2 : _stock);
}

void showcars::show(Ref<Object> group) {
    for (const Ref<Object>& each : {_stock, _tune1, _tune2}) each->setActive(each == group);
}

}  // namespace cs
