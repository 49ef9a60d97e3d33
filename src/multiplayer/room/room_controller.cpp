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
    const Ref<ChatManager> chat = room ? room->get<ChatManager>() : Ref<ChatManager>();
    // Over a slow line the room's chat can reach a joining game after its own car does: wait for it. A
    // bound would leave that player without a chat; the wait ends with the car, which goes with the session.
    if (!chat || !chat->isNetworked()) {
        after("InitializeChat", chatDelay, [this] { InitializeChat(); });
        return;
    }
    _ChatManager = chat;
    _ChatManager->Initialization();
}

}  // namespace cs
