/*
 * Refills, sells and spends the units in the fuel tank. The clocks add a unit per interval,
 * BuyFuel fills the tank for cash, and EnteringTheRace takes a unit. Each works on the stored tank
 * through a short-lived FuelTank, and the fuel members are only copies from the last look.
 */
#include "garage/progression/fuel.h"

#include "common/fuel_tank.h"
#include "common/wallet.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace cs {

FuelClock::FuelClock() : IntervalClock(keys::fuelSeconds, defaultInterval) {}

void FuelClock::onTick() {
    FuelTank tank(store());
    // This also cuts a stored count that is more than a tankful.
    if (tank.full()) tank.fill();
    fuel = tank.units();
}

void FuelClock::onIntervalOver() {
    FuelTank tank(store());
    tank.addUnit();
    fuel = tank.units();
}

void CountFuelInTheRace::onStart() {
    fuel = FuelTank::unitsIn(store());
    startCounting();
}

void IncrementVariable::onStart() {
    // Decided by the mark, not by the level, so a player who runs dry later gets no second free
    // tank.
    if (!store().has(keys::firstFuelGranted)) {
        FuelTank(store()).fill();
        store().set(keys::firstFuelGranted, "ggwp no free fuel more!");
    }
    checkCount();
    startCounting(1);
}

void IncrementVariable::checkCount() {
    fuel = FuelTank::unitsIn(store());
    _FuelText->setNumber(fuel);
    _FuelText1->setNumber(fuel);

    const bool full = fuel == FuelTank::capacity;
    _buttonBuyFuel->interactable = _buttonBuyFuel1->interactable = !full;
    if (full) _text->setActive(false);
}

void IncrementVariable::onTick() {
    FuelClock::onTick();
    // Runs after the base tick, so that the display shows a count already cut to a tankful.
    checkCount();
}

void IncrementVariable::onIntervalOver() {
    FuelClock::onIntervalOver();
    checkCount();
}

void BuyFuel::_BuyFuel() {
    FuelTank tank(store());
    // Leaves before the wallet is touched, and without a message.
    if (tank.full()) return;

    Wallet wallet(store());
    const bool paid = wallet.spend(price);
    if (paid) tank.fill();
    money = wallet.cash();
    fuel = tank.units();
    scene().instantiate(paid ? _Accepted : _Declined);
    if (!paid) return;

    _FuelText->setNumber(fuel);
    _FuelText1->setNumber(fuel);
    // Reached only after a paid refill, once the texts are up to date.
    onFilled();
}

void EnteringTheRace::_EnteringTheRace() {
    FuelTank tank(store());
    const bool paid = tank.spendUnit();
    _fuel = tank.units();
    if (paid) return onPaid();

    scene().instantiate(_NoFuel);
    _NoFuelPanel->setActive(true);
}

}  // namespace cs
