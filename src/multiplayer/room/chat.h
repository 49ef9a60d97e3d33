#pragma once

#include "platform/net/net_behaviour.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace cs {

/// The room's chat, on its shared object. It keeps no networked state: each line is a call that runs on every
/// peer, the sender's included, and each peer appends it to its own log.
class ChatManager : public net::NetBehaviour {
public:
    /// The lines that the log label shows: the newest. The log itself keeps every line.
    static constexpr int shownLines = 5;
    static constexpr float messageCooldown = 1.0f;  ///< Seconds between two sends.

    Ref<InputField> chatInputField;
    Ref<Button> sendButton;
    Ref<Text> chatText;
    /// The local player's nickname: read as the chat starts, and again at each `Initialization`.
    std::string playerName;
    float lastMessageTime = 0;  ///< Game seconds, of the last send that went.

    /// Clears the log, announces this player, and has the send button send.
    void Initialization();
    void SendMessage();
    void ConnectMessage();
    void DisconnectMessage();

    /// Every line since the last `Initialization`, each after a line break.
    const std::string& chatLog() const { return log_; }

    net::Rpc<std::string, std::string> RPC_SendMessage{
        *this, "RPC_SendMessage", {}, [this](const std::string& sender, const std::string& message) {
            log().info("Chat must have that components {} - {}", sender, message);
            append("\n" + sender + ": " + message);
        }};
    net::Rpc<std::string> RPC_DisconnectMessage{
        *this, "RPC_DisconnectMessage", {}, [this](const std::string& sender) {
            append("\nThe player " + sender + " leaved the room.");
        }};
    net::Rpc<std::string> RPC_ConnectMessage{
        *this, "RPC_ConnectMessage", {}, [this](const std::string& sender) {
            append("\nThe player " + sender + " joined the room.");
        }};

private:
    void onStart() override;
    void readNickname();
    void append(std::string_view line);

    std::string log_;
};

/// Sends the room's leave line for the local player, if he is in a room: for the ways out of it.
class LeaveLine : public Component {
public:
    void send();
};

}  // namespace cs
