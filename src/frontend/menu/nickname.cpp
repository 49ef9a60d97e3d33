/*
 * Checks and stores the player's nickname for two forms that share one length rule and one key.
 * The profile editor checks, stores and redraws in a single step. The newcomer's form examines the
 * field first and stores the remembered text in a later call.
 */
#include "frontend/menu/nickname.h"

#include "common/keys.h"
#include "platform/core/utf8.h"

namespace cs {

bool isValidNickname(std::string_view name) {
    constexpr int shortest = 3, longest = 16;
    constexpr char32_t lastOfOneUnit = 0xffff;
    int units = 0;
    // Code points above U+FFFF take a surrogate pair in UTF-16, so one emoji such as U+1F600
    // counts 2 and is too short, while two count 4 and pass.
    for (const char32_t code : decodeUtf8(name)) units += code > lastOfOneUnit ? 2 : 1;
    return units >= shortest && units <= longest;
}

void nickname::Refresher() {
    _Save = store().getString(keys::nickname.name, "New Player");
    _Profile->setText(_Save);
}

void nickname::_norm_nick_stavim() {
    const std::string text = _input->text();
    if (!isValidNickname(text)) {
        _error->setActive(true);
        _input->setText("");
        return;
    }
    store().set(keys::nickname, text);
    Refresher();
    Clean();
}

void nickname::Clean() {
    _input->setText("");
    _error->setActive(false);
    animate->_ActivateMainMenu();
}

void SetNickForNewbie::NickChange() {
    _nick = _field->text();
    const bool valid = isValidNickname(_nick);
    if (!valid) _field->setText("");
    _select->interactable = valid;
    _message->setActive(!valid);
}

void SetNickForNewbie::_ApplyNewNick() {
    // Checked again because NickChange keeps a rejected name in _nick too.
    if (isValidNickname(_nick)) store().set(keys::nickname, _nick);
}

}  // namespace cs
