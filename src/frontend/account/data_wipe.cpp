#include "frontend/account/data_wipe.h"

#include "frontend/account/sign_in.h"
#include "platform/engine.h"
#include "platform/services/credentials.h"
#include "platform/store/store.h"

namespace cs {

void wipeSave(Component& component) {
    Services& services = component.engine().services();
    services.credentials().erase(accessTokenName);
    services.identity().signOut(false);
    component.store().eraseAll();
    component.store().save();
    component.log().info("The saved game has been wiped");
}

}  // namespace cs
