/*
 * Ends a session or the whole flow through the App, and puts a failure before the session list. At
 * start the first screen shows either the trouble or the list's panel; dismissing the trouble then
 * disconnects a living runner or opens the panel.
 */
#include "multiplayer/lobby/lobby_exits.h"

#include "multiplayer/lobby/app.h"
#include "platform/scene/scene.h"

namespace cs::lobby {

void LobbyExits::leaveSession() {
    App::FindInstance(scene())->Disconnect();
}

void LobbyExits::quitFlow() {
    if (const Ref<App> app = App::FindInstance(scene())) app->object().destroy();
}

void TroubleNotice::onStart() {
    if (!tell()) _sessions->setActive(true);
}

Ref<App> TroubleNotice::app() {
    if (!app_) app_ = App::FindInstance(scene());
    return app_;
}

void TroubleNotice::onLateUpdate() {
    if (app() && app()->_runner) tell();
}

bool TroubleNotice::tell() {
    const Ref<App> app = this->app();
    const std::optional<Trouble> trouble = app ? app->trouble() : std::nullopt;
    if (!trouble) return false;
    // The kind's number picks the message: SessionRefused is 2, so the third message goes on and
    // the others off.
    for (int kind = 0; kind < _messages.count(); ++kind)
        _messages[kind]->setActive(kind == static_cast<int>(*trouble));
    _notice->setActive(true);
    return true;
}

void TroubleNotice::dismiss() {
    const Ref<App> app = this->app();
    // Forgotten before Disconnect, so that the first screen, loaded again by the shutdown, does
    // not tell it twice.
    if (app) app->forgetTrouble();
    _notice->setActive(false);
    // A runner whose start failed may be out of the lobby: a fresh one enters it, and gets a fresh list.
    if (app && app->_runner) {
        app->Disconnect();
    } else {
        _sessions->setActive(true);
    }
}

}  // namespace cs::lobby
