#include "multiplayer/room/room_controller.h"

namespace cs {

namespace {

constexpr float chatDelay = 0.25f;  // Seconds after the spawn.

}  // namespace

void controllthecarInMultiplayer::spawned() {
    // The chat starts again from this spawn: a line that reaches it while the start waits is kept. That is
    // the joined line of a player who has just come above all, which follows right behind his car.
    const Ref<ChatManager> chat = roomChat(scene());
    const std::size_t mark = chat ? chat->logMark() : 0;
    after("InitializeChat", chatDelay, [this, mark] { InitializeChat(mark); });
    log().info("Chat Initializing");
}

void controllthecarInMultiplayer::InitializeChat(std::size_t mark) {
    const Ref<ChatManager> chat = roomChat(scene());
    // Over a slow line the room's chat can reach a joining game after its own car does: wait for it. A
    // bound would leave that player without a chat; the wait ends with the car, which goes with the session.
    if (!chat || !chat->isNetworked()) {
        after("InitializeChat", chatDelay, [this, mark] { InitializeChat(mark); });
        return;
    }
    _ChatManager = chat;
    _ChatManager->Initialization(mark);
}

}  // namespace cs
