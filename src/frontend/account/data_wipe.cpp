#include "frontend/account/data_wipe.h"

#include "common/interval_clock.h"
#include "frontend/account/sign_in.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/services/credentials.h"
#include "platform/store/store.h"

namespace cs {

void wipeSave(Component& component) {
    // The clocks of this scene would write their counts again within a second, and make the save of a game
    // that has not begun.
    for (const Ref<IntervalClock>& clock :
         component.scene().findAll<IntervalClock>(Scene::Search::IncludeInactive))
        clock->stopCounting();
    Services& services = component.engine().services();
    services.credentials().erase(accessTokenName);
    services.identity().signOut(false);
    component.store().eraseAll();
    component.store().save();
    component.log().info("The saved game has been wiped");
}

}  // namespace cs
