/*
 * Runs the room screen between joining a session and loading its map. On start it finds the App,
 * marks the local player as not ready and opens the Start button if this peer owns the session.
 * Its handlers then pass the start to the session object and the exit to the App, while player
 * rows come and go by name.
 */
#include "multiplayer/lobby/room_lobby.h"

#include "frontend/menu/scene_loaders.h"
#include "multiplayer/lobby/lobby_player.h"
#include "multiplayer/lobby/shared_session.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace cs::lobby {

void RoomLobbySettings::onStart() {
    _app = App::FindInstance(scene());
    if (!_app) {
        // The player left the flow as the session brought the room in, and the App went with the session.
        if (_toMenu) _toMenu->_Menu();
        // EnableStartButtonForHost uses the App without testing for it, so the start must end
        // here.
        return;
    }
    if (const Ref<Player> player = _app->GetPlayer()) player->RPC_SetIsReady(false);
    EnableStartButtonForHost();
}

void RoomLobbySettings::EnableStartButtonForHost() {
    _app = App::FindInstance(scene());
    if (_app->IsSessionOwner()) _startButton->interactable = true;
}

void RoomLobbySettings::OnStart() {
    _app->session()->LoadMap();
}

void RoomLobbySettings::OnDisconnect() {
    _app->Disconnect();
}

void RoomLobbySettings::PlayerJoinedRoom(const std::string& playerName) {
    Object& row = scene().instantiate(_playerListItemPrefab, {}, playersList.get());
    row.get<PlayerListItem>()->_name->setText(playerName);
}

void RoomLobbySettings::PlayerDisconnectRoom(const std::string& playerName) {
    log().info("{}", playerName);
    for (const Ref<PlayerListItem>& row : scene().findAll<PlayerListItem>()) {
        const std::vector<Object*>& parts = row->object().children();
        // A row without children has no label to compare, and front() on an empty vector is
        // undefined.
        if (parts.empty()) continue;
        const Ref<RichText> label = parts.front()->get<RichText>();
        if (label && label->text() == playerName) row->object().destroy();
    }
}

}  // namespace cs::lobby
