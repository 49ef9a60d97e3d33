#pragma once

#include "multiplayer/lobby/app.h"
#include "platform/core/list.h"
#include "platform/scene/object.h"

namespace cs::lobby {

/// The ways out of the lobby flow that its screens share.
class LobbyExits : public Component {
public:
    /// Leaves the session, or the lobby. The App's shutdown then brings the flow's first screen back.
    void leaveSession();
    /// Ends the flow, and any session with it: the App goes. The caller loads the menu.
    void quitFlow();
};

/// Tells the player what went wrong, on the flow's first screen, before its session list enters the lobby
/// again: else a server that cannot be reached would be tried over and over.
class TroubleNotice : public Component {
public:
    Ref<Object> _notice;          ///< Starts off.
    Ref<Object> _sessions;        ///< The session list's panel. It starts off, and this switches it on.
    List<Ref<Object>> _messages;  ///< One for each kind of trouble, in its order. Each starts off.

    /// The player has read it: on to the session list, entering the lobby afresh.
    void dismiss();

private:
    void onStart() override;
    /// Trouble that comes while the runner lives. A shutdown loads the scene again, which tells it then.
    void onLateUpdate() override;

    /// Shows the App's trouble, if it has any.
    bool tell();
    /// Found once, and then kept.
    Ref<App> app();

    Ref<App> app_;
};

}  // namespace cs::lobby
