#pragma once

#include "multiplayer/lobby/app.h"
#include "platform/scene/object.h"

namespace cs {
class Button;
class RichText;
class changescenee;
}  // namespace cs

namespace cs::lobby {

/// One player's row in the room lobby.
class PlayerListItem : public Component {
public:
    /// The row's first child: a leave finds the row by this label's text.
    Ref<RichText> _name;
    Ref<Object> _ready;  ///< A marker that nothing touches.
};

/// The room before the start: its players, the owner's Start button and the way out.
class RoomLobbySettings : public Component {
public:
    Template _playerListItemPrefab;
    Ref<Button> _startButton;
    Ref<Object> playersList;
    float _sessionRefresh = 0;  ///< Not used.
    Ref<App> _app;
    /// Takes the player to the menu if the flow has ended while the room loaded: the App has gone.
    Ref<changescenee> _toMenu;

    /// Opens the Start button for the session's owner. Nothing closes it again.
    void EnableStartButtonForHost();
    void OnStart();
    void OnDisconnect();
    void PlayerJoinedRoom(const std::string& playerName);
    /// Removes every row that reads `playerName`, at the end of the frame.
    void PlayerDisconnectRoom(const std::string& playerName);

private:
    void onStart() override;
};

}  // namespace cs::lobby
