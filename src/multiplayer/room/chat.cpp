#include "multiplayer/room/chat.h"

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
    std::size_t from = log.size();
    for (int i = 0; i < count && from != std::string_view::npos && from > 0; ++i)
        from = log.rfind('\n', from - 1);
    if (from == std::string_view::npos) return log;
    return log.substr(from + 1);
}

}  // namespace

void ChatManager::onStart() {
    // A line may be sent before the first car has started the chat: it must not go out nameless.
    readNickname();
}

void ChatManager::readNickname() {
    playerName = store().getString(keys::nickname.name, unnamed);
}

void ChatManager::Initialization() {
    readNickname();
    log_.clear();
    if (chatText) chatText->setText("");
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
    lastMessageTime = now;
    log().info("Sending - PlayerName: {}, player message must be {}", playerName, message);
    RPC_SendMessage(playerName, message);
    chatInputField->setText("");
}

void ChatManager::append(std::string_view line) {
    log_ += line;
    // However long the log grows, the label lays out only what it shows.
    if (chatText) chatText->setText(std::string(lastLines(log_, shownLines)));
}

void LeaveLine::send() {
    const Ref<Object> room = scene().findWithTag(tags::multiplayerTab);
    const Ref<ChatManager> chat = room ? room->get<ChatManager>() : Ref<ChatManager>();
    if (chat && chat->isNetworked() && chat->runner().isRunning()) chat->DisconnectMessage();
}

}  // namespace cs
