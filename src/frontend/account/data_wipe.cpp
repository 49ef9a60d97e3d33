#include "frontend/account/data_wipe.h"

#include "common/interval_clock.h"
#include "frontend/account/sign_in.h"
#include "frontend/menu/play_time.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/services/credentials.h"
#include "platform/store/store.h"

namespace cs {

void wipeSave(Component& component) {
    // The clocks of this scene, the menu's play time among them, would write their counts again before the
    // boot screen comes, and make the save of a game that has not begun.
    Scene& scene = component.scene();
    for (const Ref<IntervalClock>& clock : scene.findAll<IntervalClock>(Scene::Search::IncludeInactive))
        clock->stopCounting();
    for (const Ref<PlayTimeCounter>& counter : scene.findAll<PlayTimeCounter>(Scene::Search::IncludeInactive))
        counter->stopCounting();
    Services& services = component.engine().services();
    services.credentials().erase(accessTokenName);
    services.identity().signOut(false);
    component.store().eraseAll();
    component.store().save();
    component.log().info("The saved game has been wiped");
}

}  // namespace cs
