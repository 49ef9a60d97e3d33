/*
 * Shows the account holder's name on a panel, driven by LoginController's OnSignedIn while
 * enabled, and by the profile already held there when enabled late.
 */
#include "frontend/account/signed_in_panel.h"

#include "platform/engine.h"
#include "platform/services/credentials.h"
#include "platform/ui/text.h"

namespace cs {

void SignedInPanel::onEnable() {
    loginController->OnSignedIn.bind(*this, &SignedInPanel::show);
    // A sign-in that resumed while the screen was closed has already been announced.
    const PlayerProfile& profile = loginController->profile();
    const PlayerIdentity& identity = engine().services().identity();
    // The profile outlives a sign-out, so its id must match the live player; the token must exist
    // too, because a guest sign-in erases it.
    if (identity.isSignedIn() && !profile.playerInfo.id.empty() &&
        profile.playerInfo.id == identity.playerId() &&
        engine().services().credentials().has(accessTokenName)) {
        show(profile);
    }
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
