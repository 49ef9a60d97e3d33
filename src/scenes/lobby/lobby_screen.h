#pragma once

#include "frontend/menu/scene_loaders.h"
#include "multiplayer/lobby/lobby_exits.h"
#include "scenes/kit/labels.h"

namespace cs {

/// The ways out of the lobby flow, for buttons.
struct LobbyWays {
    Ref<lobby::LobbyExits> exits;
    Ref<changescenee> toMenu;

    /// Has `button` end the flow, and its session with it, and load the menu.
    void leadToMenu(Widget button) const;
    /// Has `button` leave the session, which brings the session list back.
    void leadOutOfSession(Widget button) const;
};

/// What the lobby's screens share: the garage behind them, a top bar with the way back and a title, a
/// screen in front for dialogs, and the ways out.
struct LobbyScreen {
    Widget screen;
    Widget page;  ///< A column below the top bar, on the left.
    Widget dialogs;
    Widget back;  ///< In the top bar. The caller says where it leads.
    LobbyWays ways;
};

LobbyScreen addLobbyScreen(Scene& scene, const kit::Words& title);

}  // namespace cs
