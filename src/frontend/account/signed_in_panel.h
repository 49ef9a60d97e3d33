#pragma once

#include "frontend/account/sign_in.h"

namespace cs {

/// Says who has signed in with an account, where the invitation to sign in was: it shows with the profile,
/// and goes when the player signs out.
class SignedInPanel : public Component {
public:
    Ref<LoginController> loginController;
    Ref<Object> panel;
    Ref<Text> nameText;

    void hide();

private:
    void onEnable() override;
    void onDisable() override;
    void show(const PlayerProfile& profile);
};

}  // namespace cs
