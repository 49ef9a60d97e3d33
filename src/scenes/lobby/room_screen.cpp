/*
 * Builds the room where a session's players gather before the drive. The screen hands
 * `RoomLobbySettings` its parts: a template for a player's row, the column for the rows, the start
 * button and the way to the menu. Clicks on Start and on leaving go back to that component, while
 * the session's name and the waiting note are read from live state.
 */
#include "multiplayer/lobby/room_lobby.h"
#include "platform/net/runner.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/readout.h"
#include "scenes/kit/watch.h"
#include "scenes/lobby/lobby_scenes.h"
#include "scenes/lobby/lobby_screen.h"

namespace cs {

namespace {

constexpr float roomWidth = 560;
// 232 units, fixed so that the buttons below stay put as players come and go.
constexpr float rowsHeight = 4 * 58;  ///< A session's four places.

/// One player: the name first, which is how a leave finds the row.
Template playerRow() {
    return {"player-row", [](Object& object) {
                object.add<RectTransform>();
                object.add<Row>();
                const Widget row =
                    Widget(object).gap(theme::gap).padded({theme::gap, theme::tightGap}).on(theme::inset);
                // Nothing in the row is pressed, so it may be lower than a button: at a touch size
                // of 64 it is 48 high.
                row.aligned(Align::Start, Align::Centre).height(row.touchSize() * 0.75f);
                auto& item = object.add<lobby::PlayerListItem>();
                item._name = row.child("name").grow().add<RichText>("", theme::heading);
                kit::icon(row, Icon::Car, theme::accentLight);
                item._ready = kit::icon(row, Icon::Check, theme::money).named("ready").hidden();
            }};
}

/// The session's name, which the friends of its players look for in their lists.
void addSessionName(Widget parent) {
    Scene& scene = parent.object().scene();
    kit::value(parent, "session-name", theme::caption)
        .add<Readout>([app = lobby::AppFinder(scene)](const Store&) {
            // The App or its runner may be missing, and then the name is empty instead of a null
            // being followed.
            return app() && app()->_runner ? app()->_runner->sessionName() : std::string();
        });
}

}  // namespace

void buildLobbyRoom(Scene& scene) {
    const LobbyScreen screen = addLobbyScreen(scene, "lobby.room_title");
    screen.ways.leadOutOfSession(screen.back);

    const Widget panel = kit::panel(screen.page).named("room-lobby").width(roomWidth);
    auto& room = panel.add<lobby::RoomLobbySettings>();
    room._playerListItemPrefab = playerRow();
    room._toMenu = screen.ways.toMenu;
    const Widget title = kit::row(panel).aligned(Align::Start, Align::Centre);
    kit::heading(title, Icon::Person, "lobby.players").grow();
    addSessionName(title);
    room.playersList = kit::column(panel).named("players").gap(theme::tightGap).height(rowsHeight);

    const Widget start = kit::primaryButton(panel, "start-drive", "lobby.start", Icon::Play)
                             .onClick(room, &lobby::RoomLobbySettings::OnStart);
    room._startButton = start.button();
    // Only the session's owner may start: his screen opens the button.
    room._startButton->interactable = false;
    // The note follows the button's own state, so whatever opens Start for the owner also takes
    // the note away.
    kit::shownWhile(kit::note(panel, Icon::Clock, "lobby.waiting_for_host").named("waiting-for-host"),
                    [button = room._startButton](const Store&) { return !button->interactable; });
    kit::button(panel, "leave-session", "lobby.leave", Icon::Logout)
        .onClick(room, &lobby::RoomLobbySettings::OnDisconnect);
}

}  // namespace cs
