#pragma once

#include "frontend/menu/panel_switcher.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace cs {

/// Whether the nickname editors take `name`: from 3 to 16 UTF-16 code units.
bool isValidNickname(std::string_view name);

/// The profile's nickname and its editor.
class nickname : public Component {
public:
    Ref<InputField> _input;
    Ref<Text> _Profile;  ///< Shows the nickname, so it must not be one that reads markup.
    Ref<PanelTurnOnOff> animate;
    Ref<Object> _error;  ///< Shown for a bad length.
    std::string _Save;   ///< The nickname shown.

    void Refresher();
    /// Confirms what was typed.
    void _norm_nick_stavim();
    /// Drops what was typed, and goes back to the main menu.
    void Clean();

private:
    void onStart() override { Refresher(); }
};

/// Lets a new player choose a nickname.
class SetNickForNewbie : public Component {
public:
    Ref<InputField> _field;
    Ref<Button> _select;
    Ref<Object> _message;  ///< Shown for a bad length.
    std::string _nick;     ///< The text examined last.

    /// Examines the field. It clears a name that is too short, so it is for the end of editing.
    void NickChange();
    void _ApplyNewNick();
};

}  // namespace cs
