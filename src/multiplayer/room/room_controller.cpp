#include "multiplayer/room/room_controller.h"

#include "common/tags.h"
#include "platform/scene/scene.h"

namespace cs {

namespace {

constexpr float chatDelay = 0.25f;  // Seconds after the spawn.

}  // namespace

void controllthecarInMultiplayer::spawned() {
    after("InitializeChat", chatDelay, [this] { InitializeChat(); });
    log().info("Chat Initializing");
}

void controllthecarInMultiplayer::InitializeChat() {
    const Ref<Object> room = scene().findWithTag(tags::multiplayerTab);
    if (!room) return;
    _ChatManager = room->get<ChatManager>();
    _ChatManager->Initialization();
}

}  // namespace cs
