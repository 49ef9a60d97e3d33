/*
 * Builds the frame shared by the lobby's screens and binds buttons to the ways out of the flow.
 * Both exit components sit on the showroom's screen, and callers get them back in the returned
 * struct to wire their own buttons.
 */
#include "scenes/lobby/lobby_screen.h"

#include "scenes/kit/kit.h"
#include "scenes/menu/showroom.h"

namespace cs {

namespace {

constexpr int aboveTheScreen = 100;

}  // namespace

void LobbyWays::leadToMenu(Widget button) const {
    button.onClick(*exits, &lobby::LobbyExits::quitFlow).onClick(*toMenu, &changescenee::_Menu);
}

void LobbyWays::leadOutOfSession(Widget button) const {
    button.onClick(*exits, &lobby::LobbyExits::leaveSession);
}

LobbyScreen addLobbyScreen(Scene& scene, const kit::Words& title) {
    const Widget screen = addShowroom(scene).screen;
    const LobbyWays ways{screen.add<lobby::LobbyExits>(), screen.add<changescenee>()};
    ways.toMenu->_menu_pan = kit::loadingScreen(scene).root;

    const Widget header = kit::topBar(screen);
    const Widget back = kit::iconButton(header, "lobby-back", Icon::Back).shortcut(Key::Escape);
    kit::label(header, title, theme::title);

    // The second inset clears the top bar. It is worked out from the touch size, which grows on a
    // tall screen, where a fixed number could let the page slide under the bar.
    const Insets margin{theme::margin, theme::wideGap + screen.touchSize() + theme::gap, theme::margin,
                        theme::margin};
    const Widget page = kit::column(screen.child("page").filling(margin)).aligned(Align::Start, Align::Start);
    return {screen, page, kit::screen(scene, "dialogs", aboveTheScreen), back, ways};
}

}  // namespace cs
