#pragma once

#include <string_view>

#include "platform/scene/event.h"
#include "platform/services/identity.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace cs {

/// The name under which the account's token is kept in the credential storage.
inline constexpr std::string_view accessTokenName = "AccessTokenG";

class UILogin;

/// Who signed in with an account, as the account screen shows it.
struct PlayerProfile {
    PlayerInfo playerInfo;
    std::string Name;
};

/// Signs in with a player account: hands its token to the identity service, keeps it for the next start,
/// and unlocks the cloud buttons.
class LoginController : public Component {
public:
    Ref<Button> _b1, _b2, _b3;  ///< The cloud buttons.
    Event<const PlayerProfile&> OnSignedIn;
    PlayerInfo playerInfo;
    PlayerProfile playerProfile;

    const PlayerProfile& profile() const { return playerProfile; }

    Task<void> InitSignIn();
    /// For the accounts service's signed-in event.
    void SignedIn();
    Task<void> SignInWithTokenAsync(std::string accessToken);
    /// Ends the identity service's live sign-in, and leaves what is stored alone.
    Task<void> SignOut();
    void _BlockCloud();

    /// Starts `SignInWithTokenAsync` as a task of this component.
    void resume(std::string accessToken);

private:
    void onCreate() override;
    void onDestroy() override;
    void unlockCloud();
};

/// Signs in as a guest, and signs out.
class authManager : public Component {
public:
    Ref<LoginController> _script;
    Ref<UILogin> _script_ui;

    void SignIn();
    Task<void> signInAnonymous();
    /// Ends the live sign-in and forgets both the token and the guest choice.
    Task<void> SignOut();
    /// The sign-out button. It locks the cloud buttons too.
    void _SignOut();

    /// Starts `signInAnonymous` as a task of this component.
    void resume();

private:
    void onStart() override;
};

/// The account screen's sign-in button, its invitation to sign in and the player id.
class UILogin : public Component {
public:
    Ref<Button> loginButton;
    Ref<Text> userIdText;
    Ref<Object> loginPanel;
    Ref<LoginController> loginController;
    std::optional<PlayerProfile> playerProfile;
    std::string notSignedText = "not signed";  ///< In the player's language.

    Task<void> LoginButtonPressed();
    void LoginController_OnSignedIn(const PlayerProfile& profile);
    void logoff_id_refresh();

private:
    void onEnable() override;
    void onDisable() override;
};

/// Picks up where the player left off when the menu starts: as the account, as a guest, or signed out.
class LoginSystem : public Component {
public:
    Ref<authManager> _guest;
    Ref<LoginController> _account;

private:
    void onStart() override;
};

}  // namespace cs
