#pragma once

#include <functional>

#include "multiplayer/lobby/app.h"
#include "platform/scene/object.h"

namespace cs {
class InputField;
class Text;
class Toggle;
}  // namespace cs

namespace cs::lobby {

/// One row of the session list: a session's name, region and places, and the way in.
class HostSessionItem : public Component {
public:
    using Join = std::function<void(const net::SessionInfo&, const ContainerData&)>;

    Ref<Text> _name, _map, _players;  ///< `_map` is never written.
    Join _onJoin;
    net::SessionInfo _info;
    ContainerData containerData;

    void Setup(const net::SessionInfo& info, Join onJoin);
    void OnJoin();
};

/// The panel that starts a new session. Its name field, toggles and player count are read by nothing: every
/// session is named by the game and has four places.
class CreateSessionPanel : public Component {
public:
    Ref<InputField> _inputName;
    Ref<Text> _textMaxPlayers;
    Ref<Toggle> _toggleMap1, _toggleMap2, _allowLateJoin;
    int _maxPly = 8;

    void Show() { object().setActive(true); }
    void Hide() { object().setActive(false); }
    void OnCreateSession();
    /// Never moves `_maxPly` inside 2 to 8.
    void OnDecreaseMaxPlayers();
    void OnIncreaseMaxPlayers();
};

/// The lobby's sessions, one row each, rebuilt at every update. Loading it enters the lobby.
class SessionListPanel : public Component {
public:
    static constexpr const char* lobbyId = "GameMode";

    Ref<Text> _header, _error;  ///< Not used by the code.
    Template _hostSessionItemPrefab;
    Ref<CreateSessionPanel> _createSessionPanel;
    Ref<Object> sessionList;
    Ref<App> _app;

    Task<void> Show();
    void UpdateSessionList();
    /// No list: the lobby could not be joined.
    void OnSessionListUpdated(const SessionList* list);
    /// Closes the create panel, disconnects and hides the panel.
    void Hide();
    void OnShowNewSessionUI();
    void OnJoin(const net::SessionInfo& info, const ContainerData& data);
    void RemovePrevSession();
    /// One row for each visible session that has a name.
    void AddAvailableSessionsToList(const SessionList& list);

private:
    void onEnable() override { UpdateSessionList(); }
    void onStart() override;
};

}  // namespace cs::lobby
