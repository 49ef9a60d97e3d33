/*
 * Takes a unit of fuel where one is due, puts up a loading screen and loads a scene. The charged
 * loaders share payFare(), which takes and counts the unit, and checkFuelTask(), which judges the
 * count. That check runs when a loader starts or is enabled, so the tenth unit raises the task's
 * flag at the next such moment, not at the payment.
 */
#include "garage/progression/fuel_loaders.h"

#include "common/fuel_tank.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace cs {

bool FuelChargedLoader::payFare() {
    FuelTank tank(store());
    const bool paid = tank.spendUnit();
    _fuel = tank.units();
    if (paid) fuel_spent = store().add(keys::fuelSpent, 1);
    return paid;
}

void FuelChargedLoader::checkFuelTask() {
    constexpr int taskUnits = 10;
    fuel_spent = store().get(keys::fuelSpent);
    if (fuel_spent >= taskUnits) store().set(keys::tenFuelSpent, "simple key for task checking");
    // A count of 10 raises the flag and returns to 0, 9 is kept, and a negative count is reset
    // without the flag.
    if (fuel_spent >= taskUnits || fuel_spent < 0) store().set(keys::fuelSpent, fuel_spent = 0);
}

void openScene::_LoadScene() {
    if (payFare()) {
        _lool->setActive(true);
        engine().scenes().loadInBackground(_index);
    } else if (_NoFuelPanel) {
        _NoFuelPanel->setActive(true);
    }
}

void OpenSceneFromAnother::onEnable() {
    _fuel = FuelTank::unitsIn(store());
    fuel->setNumber(_fuel);
    checkFuelTask();
}

void OpenSceneFromAnother::_LoadScene() {
    if (payFare()) {
        _lool->setActive(true);
        after("LoadNextScene", 1, [this] { LoadNextScene(); });
    } else {
        scene().instantiate(_NoFuelMessage);
    }
}

void OpenSceneFromAnother::LoadNextScene() {
    engine().scenes().loadInBackground(_index);
}

void OpenRandomScene::_LoadScene() {
    _random = random().integer(0, _index.count());
    // Lists that do not match fail here, before anything is paid.
    const int index = _index[_random];
    Object& loadingScreen = *_lool[_random];

    // Without _useF the fare is skipped altogether, so nothing is taken or counted.
    if (_useF && !payFare()) return _NoFuelPanel->setActive(true);
    loadingScreen.setActive(true);
    engine().scenes().loadInBackground(index);
}

void OpenSceneWithoutFuel::_LoadScene() {
    _lool->setActive(true);
    after("LoadNextScene", _sec, [this] { LoadNextScene(); });
}

void OpenSceneWithoutFuel::LoadNextScene() {
    engine().scenes().loadInBackground(_index);
}

}  // namespace cs
