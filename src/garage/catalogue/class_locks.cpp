/*
 * Counts the owned cars of one class and hides the lock over the next once there are enough.
 * Creation settles which keys count, and each enabling then looks for the skip key, counts afresh
 * and shows the result.
 */
#include "garage/catalogue/class_locks.h"

#include <algorithm>

#include "garage/catalogue/catalogue.h"
#include "platform/store/store.h"
#include "platform/ui/text.h"

namespace cs {

ClassLock::ClassLock(CarClass lockedClass, int ownedNeeded)
    : _carClassSkip(fmt::format("ClassUnlocked{}", letterOf(lockedClass))),
      countedClass(carClasses[static_cast<int>(lockedClass) - 1]),
      ownedNeeded(ownedNeeded) {}

void ClassLock::onCreate() {
    if (!CarOpened.empty()) return;
    const Asset<Catalogue> cars = catalogue(engine());
    for (const CatalogueModel& model : cars->models) {
        if (model.carClass == countedClass && model.countsForLock)
            CarOpened.push_back(model.levels[0].ownershipKey);
    }
}

void ClassLock::onEnable() {
    Check();
    // Must come before Result, which only reads the stored count.
    count =
        static_cast<int>(std::ranges::count_if(CarOpened, [&](const auto& key) { return store().has(key); }));
    Result();
}

void ClassLock::Check() {
    if (store().has(_carClassSkip)) _carClassLock->setActive(false);
}

void ClassLock::Result() {
    _type->setNumber(count);
    if (count >= ownedNeeded) _carClassLock->setActive(false);
}

}  // namespace cs
