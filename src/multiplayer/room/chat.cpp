/*
 * Sends chat lines as calls to the room and keeps each peer's log, of which the label shows the
 * tail. Every arriving line goes through `append` and then `show`.
 */
#include "multiplayer/room/chat.h"

#include <algorithm>

#include "common/keys.h"
#include "common/tags.h"
#include "platform/core/clock.h"
#include "platform/net/runner.h"
#include "platform/scene/scene.h"

namespace cs {

namespace {

constexpr std::string_view unnamed = "New Player";

/// The last `count` lines of `log`, without the break before the first of them.
std::string_view lastLines(std::string_view log, int count) {
    // Steps back one line break at a time. For "\na\nb\nc" and a count of 2, `from` goes 6, 4, 2
    // and the result is "b\nc". With fewer lines than asked it stops at the break at 0; an empty
    // log gives an empty view.
    std::size_t from = log.size();
    for (int i = 0; i < count && from != std::string_view::npos && from > 0; ++i)
        from = log.rfind('\n', from - 1);
    if (from == std::string_view::npos) return log;
    return log.substr(std::min(from + 1, log.size()));
}

}  // namespace

void ChatManager::onStart() {
    // A line may be sent before the first car has started the chat: it must not go out nameless.
    readNickname();
}

void ChatManager::readNickname() {
    playerName = store().getString(keys::nickname.name, unnamed);
}

void ChatManager::Initialization(std::size_t mark) {
    readNickname();
    // Marks count every byte ever logged, so what is already cleared is taken off. With 40
    // cleared, 60 held and a mark of 70, 30 bytes go; an older mark clears nothing.
    const std::size_t count = mark > cleared_ ? std::min(mark - cleared_, log_.size()) : 0;
    log_.erase(0, count);
    cleared_ += count;
    show();
    // Announced after the clearing, so that this player's own join line stays in the log.
    ConnectMessage();
    log().info("Connected to room with player name {}", playerName);
    sendButton->onClick.bind(*this, &ChatManager::SendMessage);
}

void ChatManager::ConnectMessage() {
    if (!chatInputField) return log().info("Chat input field = null");
    log().info("PlayerName: {}", playerName);
    RPC_ConnectMessage(playerName);
}

void ChatManager::DisconnectMessage() {
    if (!chatInputField) return log().info("Chat input field = null");
    log().info("PlayerName: {}", playerName);
    RPC_DisconnectMessage(playerName);
}

void ChatManager::SendMessage() {
    const std::string message = chatInputField->text();
    if (message.empty()) return log().info("Chat input field is empty, not sending message.");
    const auto now = static_cast<float>(clock().now());
    if (now - lastMessageTime < messageCooldown)
        return log().info("Message cooldown active, wait before sending another message.");
    // Set only for a send that passes, so refused tries do not prolong the wait: after a send at
    // 10.0, one at 10.6 is refused and its text stays in the field, and one at 11.0 goes.
    lastMessageTime = now;
    log().info("Sending - PlayerName: {}, player message must be {}", playerName, message);
    RPC_SendMessage(playerName, message);
    chatInputField->setText("");
}

void ChatManager::append(std::string_view line) {
    log_ += line;
    show();
}

void ChatManager::show() {
    // However long the log grows, the label lays out only what it shows.
    if (chatText) chatText->setText(std::string(lastLines(log_, shownLines)));
}

Ref<ChatManager> roomChat(Scene& scene) {
    const Ref<Object> room = scene.findWithTag(tags::multiplayerTab);
    return room ? room->get<ChatManager>() : Ref<ChatManager>();
}

void LeaveLine::send() {
    const Ref<ChatManager> chat = roomChat(scene());
    // `runner()` is asked for only once the chat is known to be networked.
    if (chat && chat->isNetworked() && chat->runner().isRunning()) chat->DisconnectMessage();
}

}  // namespace cs
