/*
 * Locks buttons for things not owned, and makes a selection by replacing the keys in the store.
 */
#include "garage/inventory/select_buttons.h"

#include "garage/catalogue/catalogue.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "platform/ui/button.h"

namespace cs {

void SelectButton::refresh() {
    // Only the ownership key matters here, and an empty one counts as owned.
    _b->interactable = CatalogueItem{ownershipKey()}.owned(store());
    _L->setActive(!_b->interactable);
}

void SelectButton::announce() {
    if (_msg) scene().instantiate(_msg);
}

void SelectThisCar::_Select_This_Car() {
    // Must come before the new key is written, since it erases the key of every variant, the new
    // one included.
    catalogue(engine())->deselectCars(store());
    log().info("All cars keys deleted!");
    store().setString(Car_Key, "car selected from new inventory system!");
    announce();
    log().info("Car selected!");
}

void SelectThisWheel::_Select_This_Car() {
    catalogue(engine())->deselectWheels(store());
    store().setString(Wheel_Key, "wheels selected from new inventory system!");
    announce();
}

}  // namespace cs
