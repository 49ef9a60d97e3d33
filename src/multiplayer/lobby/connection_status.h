#pragma once

#include <string_view>

namespace cs::lobby {

/// Where the lobby flow's connection stands. The numbers are the ones that its log lines have always had.
enum class ConnectionStatus {
    Disconnected = 0,
    Connecting = 1,
    Connected = 2,
    Failed = 3,
    EnteringLobby = 4,
    InLobby = 5,
    Starting = 6,
    Started = 7,
};

std::string_view nameOf(ConnectionStatus status);

}  // namespace cs::lobby
