#pragma once

#include <cstddef>
#include <limits>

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

    /// Where the log ends now, counted over every line that it has ever taken: a mark for `Initialization`.
    std::size_t logMark() const { return cleared_ + log_.size(); }
    /// Clears the log of the lines that it held at `mark` (by default, of every line), announces this player,
    /// and has the send button send.
    void Initialization(std::size_t mark = std::numeric_limits<std::size_t>::max());
    void SendMessage();
    void ConnectMessage();
    void DisconnectMessage();

    /// Every line that the last `Initialization` kept or that has come since, each after a line break.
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
    void show();

    std::string log_;
    std::size_t cleared_ = 0;  ///< Bytes ever cleared from the front of the log.
};

/// The room's chat, if the room's shared object has come.
Ref<ChatManager> roomChat(Scene& scene);

/// Sends the room's leave line for the local player, if he is in a room: for the ways out of it.
class LeaveLine : public Component {
public:
    void send();
};

}  // namespace cs
