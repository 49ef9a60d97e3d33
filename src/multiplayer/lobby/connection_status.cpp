/*
 * Turns a connection status into its enumerator's name through a switch over all eight values.
 */
#include "multiplayer/lobby/connection_status.h"

namespace cs::lobby {

std::string_view nameOf(ConnectionStatus status) {
    switch (status) {
        case ConnectionStatus::Disconnected: return "Disconnected";
        case ConnectionStatus::Connecting: return "Connecting";
        case ConnectionStatus::Connected: return "Connected";
        case ConnectionStatus::Failed: return "Failed";
        case ConnectionStatus::EnteringLobby: return "EnteringLobby";
        case ConnectionStatus::InLobby: return "InLobby";
        case ConnectionStatus::Starting: return "Starting";
        case ConnectionStatus::Started: return "Started";
    }
    // Only a value without an enumerator, such as 8 from a cast, gets this far.
    return "Unknown";
}

}  // namespace cs::lobby
