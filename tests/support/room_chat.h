#pragma once

#include "common/tags.h"
#include "multiplayer/room/chat.h"
#include "platform/net/network.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "support/net_game.h"

namespace cs {

/// Lets `game` spawn a room's chat object: the chat and the widgets that it is wired to.
inline void registerRoomChat(NetGame& game) {
    game.engine().network().templates().add(
        "chat", {"Chat", [](Object& object) {
                     object.tag = tags::multiplayerTab;
                     auto& chat = object.add<ChatManager>();
                     chat.chatInputField = object.addChild("input").add<InputField>();
                     chat.sendButton = object.addChild("send").add<Button>();
                     chat.chatText = object.addChild("log").add<Text>();
                 }});
}

}  // namespace cs
