/*
 * Decides at the start of a scene which notices to show, by looking for keys in the store. Some
 * notices write their key as soon as they appear, others only when the player responds, and the
 * last two also depend on a stored counter.
 */
#include "frontend/menu/notices.h"

#include "common/keys.h"
#include "platform/engine.h"
#include "platform/services/application.h"

namespace cs {

namespace {

void showOnce(Object& panel, Store& store, std::string_view key, std::string_view marker) {
    // The key is written on showing, not on closing, so the panel counts as seen even if the
    // player leaves at once. A panel that is not due is left as the scene has it.
    if (store.has(key)) return;
    panel.setActive(true);
    store.setString(key, marker);
}

}  // namespace

void ChangeLog::onStart() {
    const bool due = !store().has(key);
    // Unlike showOnce, this also hides a panel that the scene left switched on.
    _cl->setActive(due);
    if (due) store().setInt(key, 1);
}

void NewMessage::onStart() {
    showOnce(*_message_panel, store(), _pp, "okay");
}

void Newbie_lol::onStart() {
    showOnce(*_NewBiePanel, store(), _key, "you're not newbie from this second");
}

void NewMessageByButton::onStart() {
    if (!store().has(_pp)) _message_panel->setActive(true);
    _b->onClick.bind(*this, &NewMessageByButton::Click);
}

void NewMessageByButton::Click() {
    store().setString(_pp, "okay");
}

void FirstEntering::onStart() {
    _panel->setActive(!store().has(keys::consentRead));
}

void FirstEntering::_Read() {
    store().set(keys::consentRead, "read");
    store().set(keys::privacyPolicyRead, "read");
}

void AgreeForPersAds::onStart() {
    _panel->setActive(!store().has(key));
}

void AgreeForPersAds::_GetAgree() {
    store().setInt(key, 1);
}

void NewMessageAfterSomeReloadings::onStart() {
    if (store().has(_key)) return;
    if (!store().has(_int)) {
        store().setInt(_int, ++i);
    } else if (store().getInt(_int) >= _border) {
        showOnce(*_message_panel, store(), _key, "p");
    }
}

void RatingMyGameGrelmo::onStart() {
    constexpr int quietStarts = 5;
    constexpr StoreKey<int> counter = keys::startsSinceRatingPrompt;

    _5 = store().get(counter);
    _panel->setActive(false);
    if (!store().has(counter.name)) {
        store().set(counter, 0);
    } else if (!store().has(keys::ratingPromptFinished)) {
        // The value found runs from 0 to 5 and then wraps. The first start stores 0, the second
        // finds 0 and stores 1, and the seventh finds 5, stores 0 and shows the panel. A value
        // outside that range restarts at 0 too.
        store().set(counter, _5 >= 0 && _5 < quietStarts ? _5 + 1 : 0);
        _panel->setActive(_5 == quietStarts);
    }
}

void RatingMyGameGrelmo::_ShowMessage() {
    engine().application().openUrl(engine().settings()["links"]["store"].text());
    // Opening the page ends the prompting for good, whether or not a rating follows.
    _DontShowAgain();
}

void RatingMyGameGrelmo::_DontShowAgain() {
    store().setInt(keys::ratingPromptFinished.name, 1);
}

}  // namespace cs
