/*
 * Applies the selection keys to the objects of a scene, keeping the selected cars and showing
 * wheels by key.
 */
#include "garage/inventory/fitting.h"

#include "platform/store/store.h"

namespace cs {

void selectedcaractivation::onCreate() {
    int missing = 0;
    for (int i = 0; i < car.count(); ++i) {
        Object& candidate = *car[i].CarObject;
        if (store().has(car[i].CarKey)) {
            candidate.setActive(true);
            log().info("{} - car found", i);
            continue;
        }
        ++missing;
        // The first car is kept, though hidden, because the fallback below may need it.
        if (i == 0) {
            candidate.setActive(false);
            log().info("{} - first car found", i);
        } else {
            candidate.destroy();
            log().info("{} - destroyed car", i);
        }
    }
    // Goes on only if every key was missing. The list needs at least one entry, since the fallback
    // uses the first.
    if (missing < car.count()) return;

    car[0].CarObject->setActive(true);
    store().setString(car[0].CarKey, "Restored key");
    log().info("{} - trying to save car", missing);
}

void gamewheelselect::onStart() {
    for (const Set& set : sets) {
        for (const Ref<Object>& wheel : set.wheels) wheel->setActive(store().has(set.key));
    }
}

}  // namespace cs
