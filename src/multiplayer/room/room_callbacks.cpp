/*
 * Turns the runner's calls into room changes, with `_playerList` as the shared state: while it is
 * empty, joins look for the room's tagged object and departures or a lost connection send the
 * chat's goodbye. Once a join fills it, both stop.
 */
#include "multiplayer/room/room_callbacks.h"

#include "common/tags.h"
#include "multiplayer/room/chat.h"
#include "platform/scene/scene.h"

namespace cs {

void MultiplayerManagerScript::onStart() {
    if (runner) return;
    log().error("Раннер не назначен, или интернет отвалился");
    _panelDisconnected->setActive(true);
}

void MultiplayerManagerScript::onPlayerJoined(net::NetRunner&, net::PlayerRef) {
    _spawner->setEnabled(true);
    if (_playerList) return;
    const Ref<Object> room = scene().findWithTag(tags::multiplayerTab);
    // The tagged object may not be there yet. Returning leaves `_playerList` empty, so the next
    // join looks again.
    if (!room) return;
    room->get<ChatManager>()->ConnectMessage();
    _playerList = room->get<PlayerListManager>();
    _playerList->Initialize();
}

void MultiplayerManagerScript::sayGoodbyeUnlessListed() {
    if (_playerList) return;
    if (const Ref<Object> room = scene().findWithTag(tags::multiplayerTab))
        room->get<ChatManager>()->DisconnectMessage();
}

void MultiplayerManagerScript::onPlayerLeft(net::NetRunner&, net::PlayerRef) {
    _spawner->setEnabled(true);
    sayGoodbyeUnlessListed();
}

void MultiplayerManagerScript::onDisconnectedFromServer(net::NetRunner& from, net::ShutdownReason) {
    sayGoodbyeUnlessListed();
    // Skipped for a runner that has already stopped.
    if (from.isRunning()) from.shutdown(true, net::ShutdownReason::Ok, false);
}

bool MultiplayerManagerScript::onConnectRequest(net::NetRunner&, const net::ConnectRequest&) {
    _spawner->setEnabled(true);
    return true;
}

}  // namespace cs
