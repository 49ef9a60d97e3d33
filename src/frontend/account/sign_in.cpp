/*
 * Signs the player in by account or as a guest and keeps what the next start needs to do it again.
 * The accounts service raises its event, LoginController takes the token to the identity service,
 * and its own OnSignedIn then updates the screen. The account token and the guest choice exclude
 * each other: a successful sign-in of one kind erases the other's mark, and LoginSystem reads them
 * at start to choose which way to resume.
 */
#include "frontend/account/sign_in.h"

#include "common/keys.h"
#include "platform/engine.h"
#include "platform/services/credentials.h"
#include "platform/services/player_accounts.h"
#include "platform/services/service_errors.h"
#include "platform/store/store.h"

namespace cs {

namespace {

CredentialStore& credentials(const Component& component) {
    return component.engine().services().credentials();
}

PlayerIdentity& identity(const Component& component) {
    return component.engine().services().identity();
}

/// Ends the identity service's live sign-in and keeps its cached credentials.
void endLiveSignIn(const Component& component) {
    if (identity(component).isSignedIn()) {
        identity(component).signOut(false);
        component.log().info("User signed out successfully");
    } else {
        component.log().info("No user is signed in.");
    }
}

void setInteractable(const Ref<Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
}

}  // namespace

void LoginController::onCreate() {
    launch([](LoginController& self) -> Task<void> {
        co_await identity(self).initialize();
        // Bound only after the identity service has been initialized, since SignedIn leads
        // straight to a sign-in there.
        self.engine().services().accounts().signedIn.bind(self, &LoginController::SignedIn);
    }(*this));
}

void LoginController::onDestroy() {
    engine().services().accounts().signedIn.remove(*this);
}

Task<void> LoginController::InitSignIn() {
    co_await engine().services().accounts().startSignIn(false);
}

void LoginController::SignedIn() {
    // The token is a by-value parameter, so the coroutine owns it for as long as it runs.
    launch([](LoginController& self, std::string token) -> Task<void> {
        try {
            co_await self.SignInWithTokenAsync(std::move(token));
        } catch (const std::exception& error) {
            self.log().info("{}", error.what());
        }
    }(*this, engine().services().accounts().accessToken()));
}

void LoginController::resume(std::string accessToken) {
    launch(SignInWithTokenAsync(std::move(accessToken)));
}

Task<void> LoginController::SignInWithTokenAsync(std::string accessToken) {
    // Leaves the stored token and guest choice alone, so a resumed sign-in that the service
    // refuses can be tried again at the next start.
    co_await SignOut();
    try {
        // A copy goes to the service, because the token itself is stored below once it has been
        // accepted.
        std::string offered = accessToken;
        co_await identity(*this).signInWithAccessToken(std::move(offered));
        credentials(*this).put(accessTokenName, accessToken);
        log().info("SignIn is successful.");
        log().info("Player Id:{} Account mode", identity(*this).playerId());
        store().erase(keys::guestChosen);
        unlockCloud();
        playerInfo = identity(*this).playerInfo();
        // The token is stored and the cloud buttons are unlocked by now, so a ServiceError from
        // this fetch leaves both as they are, but OnSignedIn is not raised.
        std::string name = co_await identity(*this).fetchPlayerName(true);
        playerProfile = {playerInfo, std::move(name)};
        OnSignedIn(playerProfile);
    } catch (const ServiceError& error) {
        log().error("{}", error.what());
    }
}

Task<void> LoginController::SignOut() {
    endLiveSignIn(*this);
    co_return;
}

void LoginController::_BlockCloud() {
    for (const Ref<Button>& button : {_b1, _b2, _b3}) setInteractable(button, false);
}

void LoginController::unlockCloud() {
    for (const Ref<Button>& button : {_b1, _b2, _b3}) setInteractable(button, true);
}

void authManager::onStart() {
    launch([](authManager& self) -> Task<void> { co_await identity(self).initialize(); }(*this));
}

void authManager::SignIn() {
    resume();
}

void authManager::resume() {
    launch(signInAnonymous());
}

Task<void> authManager::signInAnonymous() {
    // Forgets the token and any earlier guest choice before the attempt, so a failed one leaves
    // nothing for LoginSystem to resume.
    co_await SignOut();
    try {
        co_await identity(*this).signInAnonymously();
        // LoginSystem tests only whether this key exists, not its text.
        store().set(keys::guestChosen, "=0");
        credentials(*this).erase(accessTokenName);
        _script->_BlockCloud();
        log().info("Sign in Success");
        log().info("Player Id:{} Guest mode", identity(*this).playerId());
    } catch (const AuthenticationError& error) {
        log().info("Sign in failed!!");
        log().error("{}", error.what());
    }
}

Task<void> authManager::SignOut() {
    endLiveSignIn(*this);
    credentials(*this).erase(accessTokenName);
    store().erase(keys::guestChosen);
    co_return;
}

void authManager::_SignOut() {
    // It has no wait in it, so it is over when `launch` returns.
    launch(SignOut());
    _script->_BlockCloud();
    // Has to follow the sign-out: the text depends on whether a token is still stored.
    _script_ui->logoff_id_refresh();
}

void UILogin::onEnable() {
    loginButton->onClick.add(*this, [this] { launch(LoginButtonPressed()); });
    loginController->OnSignedIn.bind(*this, &UILogin::LoginController_OnSignedIn);
}

void UILogin::onDisable() {
    if (loginButton) loginButton->onClick.remove(*this);
    if (loginController) loginController->OnSignedIn.remove(*this);
}

Task<void> UILogin::LoginButtonPressed() {
    co_await loginController->SignOut();
    co_await loginController->InitSignIn();
}

void UILogin::LoginController_OnSignedIn(const PlayerProfile& profile) {
    playerProfile = profile;
    loginPanel->setActive(false);
    if (credentials(*this).has(accessTokenName)) userIdText->setText(profile.playerInfo.id);
}

void UILogin::logoff_id_refresh() {
    if (!credentials(*this).has(accessTokenName)) {
        userIdText->setText(notSignedText);
    } else {
        // A token can be stored before any profile has arrived, as while a resumed sign-in is
        // running; the id then shows as empty.
        userIdText->setText(playerProfile ? playerProfile->playerInfo.id : std::string());
    }
}

void LoginSystem::onStart() {
    launch([](LoginSystem& self) -> Task<void> {
        co_await identity(self).initialize();
        // The token is tried first, so the guest choice counts only without one. With neither, no
        // sign-in is started and the cloud buttons are locked.
        if (const std::optional<std::string> token = credentials(self).get(accessTokenName)) {
            self._account->resume(*token);
        } else if (self.store().has(keys::guestChosen)) {
            self._guest->resume();
        } else {
            self._account->_BlockCloud();
        }
    }(*this));
}

}  // namespace cs
