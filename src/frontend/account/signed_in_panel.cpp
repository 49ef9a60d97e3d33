#include "frontend/account/signed_in_panel.h"

#include "platform/ui/text.h"

namespace cs {

void SignedInPanel::onEnable() {
    loginController->OnSignedIn.bind(*this, &SignedInPanel::show);
}

void SignedInPanel::onDisable() {
    if (loginController) loginController->OnSignedIn.remove(*this);
}

void SignedInPanel::show(const PlayerProfile& profile) {
    if (nameText) nameText->setText(profile.Name);
    if (panel) panel->setActive(true);
}

void SignedInPanel::hide() {
    if (panel) panel->setActive(false);
}

}  // namespace cs
