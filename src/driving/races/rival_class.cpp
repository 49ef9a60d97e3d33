/*
 * Records the chosen class by which flag is present; reading it back ignores the text stored under
 * the flag.
 */
#include "driving/races/rival_class.h"

#include <cctype>

#include "common/keys.h"

namespace cs {

namespace {

StoreFlag keyOf(CarClass carClass) {
    return keys::rivalClass[static_cast<int>(carClass)];
}

}  // namespace

CarClass rivalClassOf(const Store& store) {
    for (const CarClass carClass : carClasses) {
        if (store.has(keyOf(carClass))) return carClass;
    }
    return CarClass::D;
}

void selectcarclass::select(CarClass carClass) {
    // `rivalClassOf` returns the first flag it finds, so one left from an earlier choice could win
    // over the new one.
    DeleteAllClasses();
    store().set(keyOf(carClass), fmt::format("{:c} selected", std::tolower(letterOf(carClass))));
}

void selectcarclass::DeleteAllClasses() {
    for (const StoreFlag key : keys::rivalClass) store().erase(key);
}

}  // namespace cs
