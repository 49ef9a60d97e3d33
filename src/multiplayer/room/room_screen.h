#pragma once

#include "platform/net/callbacks.h"
#include "platform/net/cancel.h"
#include "platform/net/runner.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace cs {

/// The room screen of a map: type a room's name and create or join it, see the regions and their pings, go
/// back to the rooms or to the menu. Both buttons join the room of that name, or create it.
class CustomMultiplayerUI : public Component {
public:
    Ref<net::NetRunner> runner;
    Ref<InputField> roomNameInput;
    Ref<Button> createRoomButton, returnRoomButton, joinRoomButton, leaveButton;
    /// The regions with their pings, "us - 37", one after another. Nothing would read a choice of one, so it
    /// only shows them.
    Ref<Text> _Dropdown;
    Ref<Object> multiplayerCanvas;  ///< The room-name screen.
    Ref<Object> loadingCanvas;      ///< While joining.
    Ref<Object> creatingCanvas;     ///< While creating.
    Ref<Object> errorCanvas;
    Ref<Object> ReloadLevel;   ///< While the map's scene comes again.
    Ref<Object> LoadMainMenu;  ///< While the menu comes.
    /// The region of this screen's starts; empty for the kit's global one.
    std::string region;
    net::CancelSource _tokenSource;
    /// Says on the error screen what went wrong.
    Ref<Text> errorReason;

    /// The room flow's own version: only players of the same one meet.
    static constexpr std::string_view roomVersion = "1.3.6";

    void CreateRoom();
    void JoinRoom();
    void ReturnToTheRooms();
    void Leave();
    Routine RefreshRegionDropdown();
    void ReloadScene();
    void _Leaved();
    /// A copy of the kit's global settings with that version, the name server on, and the region and the app
    /// id if they are given.
    net::AppSettings BuildCustomAppSetting(std::string_view region, std::string_view customAppID,
                                           std::string_view appVersion) const;

    /// Whether the player is in a room now.
    bool inRoom() const { return inRoom_; }

private:
    void onStart() override;
    void onUpdate() override;
    Routine start(Ref<Object> overlay);
    void showError(net::ShutdownReason reason);

    bool inRoom_ = false;
};

/// Hides a panel and pops up an error 3.5 s after `OnEnabled`.
class CannotJoinRoom : public Component {
public:
    static constexpr float delay = 3.5f;  // Seconds.

    Ref<Object> _our_Panel;
    Template _error_msg;

    void OnEnabled();
    void OnJoinFailed();
};

/// The region picker: a dropdown of "us", "eu" and "asia" on its own object that sets the kit's global
/// region, for every later start.
class ChangeSelectedRegion : public Component {
private:
    void onCreate() override;
};

}  // namespace cs
