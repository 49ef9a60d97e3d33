/*
 * Builds the screen that lists the lobby's sessions, with a dialog for starting one and a notice
 * for the last trouble. The dialog is made first because the list keeps it, and the list before
 * the notice because the notice takes the list's object and gives the list its error text. The
 * status line and the buttons that need a lobby connection look the App up whenever they are read,
 * so they follow it without being told.
 */
#include "common/language.h"
#include "frontend/menu/scene_loaders.h"
#include "multiplayer/lobby/lobby_exits.h"
#include "multiplayer/lobby/session_list.h"
#include "platform/engine.h"
#include "platform/ui/scroll_view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/readout.h"
#include "scenes/kit/watch.h"
#include "scenes/lobby/lobby_scenes.h"
#include "scenes/lobby/lobby_screen.h"

namespace cs {

namespace {

using lobby::ConnectionStatus;

constexpr float listWidth = 720;
// 296 units. The area keeps this height when it is empty, so the footer does not move.
constexpr float rowsHeight = 4 * 74;  ///< Four rows, and a scroll for more.
constexpr float emptyHintWidth = 440;

// Holds a finder and not the App itself, so a missing App simply makes the condition false. It is
// true for `InLobby` alone: not while still connecting, nor once a session is starting.
kit::Condition inTheLobby(Scene& scene) {
    return [app = lobby::AppFinder(scene)](const Store&) {
        return app() && app()->connectionStatus == ConnectionStatus::InLobby;
    };
}

/// One session: its name and region, its drivers out of its places, and the way in.
Template sessionRow() {
    return {"session-row", [](Object& object) {
                object.add<RectTransform>();
                object.add<Row>();
                const Widget row =
                    Widget(object).gap(theme::gap).padded({theme::gap, theme::tightGap}).on(theme::inset);
                row.aligned(Align::Start, Align::Centre);
                // Added before the join button, whose click is bound to it. The name and the
                // driver count start blank.
                auto& item = object.add<lobby::HostSessionItem>();
                item._name = row.child("name").grow().add<RichText>("", theme::heading);
                const Widget players = kit::row(row).gap(theme::tightGap);
                kit::icon(players, Icon::Person, theme::muted, theme::iconFor(theme::strong));
                item._players = players.child("players").add<RichText>("", theme::strong);
                kit::button(row, "join-session", "lobby.join", Icon::Login)
                    .onClick(item, &lobby::HostSessionItem::OnJoin);
            }};
}

/// What the connection is doing, in words.
Readout::Reading statusWords(Engine& engine, Scene& scene) {
    // The phrases are read once, here, and kept in the returned function. The language is picked
    // at each reading, so a change of language shows without building the screen again.
    const auto words = [&](const char* name) { return kit::Words(name).read(engine); };
    return [app = lobby::AppFinder(scene), connecting = words("lobby.status_connecting"),
            inLobby = words("lobby.status_in_lobby"),
            starting = words("lobby.status_starting")](const Store& store) -> std::string {
        const Language language = languageOf(store);
        // With no App the status counts as `Disconnected`, which has no case of its own and so
        // gives an empty line. Neighbouring steps share their words: `Connected` still reads as
        // connecting, since the lobby has not been entered yet.
        switch (app() ? app()->connectionStatus : ConnectionStatus::Disconnected) {
            case ConnectionStatus::Connecting:
            case ConnectionStatus::Connected:
            case ConnectionStatus::EnteringLobby: return connecting.in(language);
            case ConnectionStatus::InLobby: return inLobby.in(language);
            case ConnectionStatus::Starting:
            case ConnectionStatus::Started: return starting.in(language);
            default: return {};
        }
    };
}

lobby::CreateSessionPanel& addCreatePanel(Widget dialogs) {
    const auto [root, content] = kit::modal(dialogs, "create-session");
    auto& panel = root.add<lobby::CreateSessionPanel>();
    const Widget title = kit::row(content);
    kit::badge(title, Icon::Plus);
    kit::label(title, "lobby.create_title", theme::title).grow();
    kit::label(content, "lobby.create_text").tinted(theme::ink);

    const Widget answers = kit::row(content);
    kit::button(answers, "create-cancel", "lobby.cancel")
        .grow()
        .shortcut(Key::Escape)
        .onClick(panel, &lobby::CreateSessionPanel::Hide);
    const Widget create =
        kit::primaryButton(answers, "create-confirm", "lobby.create_confirm", Icon::Play).grow();
    // Checked here as well as on the button that opens the dialog, because the connection may drop
    // while the dialog is open.
    kit::usableWhile(create.onClick(panel, &lobby::CreateSessionPanel::OnCreateSession),
                     inTheLobby(dialogs.object().scene()));
    return panel;
}

lobby::SessionListPanel& addSessionList(Widget page, lobby::CreateSessionPanel& create) {
    Scene& scene = page.object().scene();
    // Starts hidden. The trouble notice is given this object as `_sessions`.
    const Widget panel = kit::panel(page).named("session-list").width(listWidth).hidden();
    auto& list = panel.add<lobby::SessionListPanel>();
    list._hostSessionItemPrefab = sessionRow();
    list._createSessionPanel = create;
    list._header = kit::heading(panel, Icon::List, "lobby.sessions").text();

    // The rows, or where they would be, a word on how to make one.
    const Widget area = panel.child("session-area").height(rowsHeight);
    // The rows and the empty hint share one area: this column fills it and the hint is centred in
    // it, so neither pushes the other aside.
    const Widget rows = kit::column(area).named("sessions").gap(theme::tightGap).filling();
    rows.add<ScrollView>();
    list.sessionList = rows;
    const Widget empty = kit::column(area).named("no-sessions").width(emptyHintWidth).at(anchor::centre);
    kit::icon(empty, Icon::Car, theme::muted, theme::largeIcon);
    kit::label(empty, "lobby.no_sessions").centred();
    // Looks at the column's own children, so nothing has to tell the hint when a session appears
    // or goes.
    kit::shownWhile(empty, [rows = Ref<Object>(rows)](const Store&) { return rows->children().empty(); });

    const Widget footer = kit::row(panel).aligned(Align::Start, Align::Centre);
    kit::value(footer, "lobby-status", theme::caption).grow().add<Readout>(statusWords(page.engine(), scene));
    kit::usableWhile(kit::primaryButton(footer, "create-session", "lobby.create", Icon::Plus)
                         .onClick(list, &lobby::SessionListPanel::OnShowNewSessionUI),
                     inTheLobby(scene));
    return list;
}

/// Over everything, the last trouble, before the list tries again.
void addTroubleNotice(Widget dialogs, const LobbyWays& ways, lobby::SessionListPanel& list) {
    const auto [root, content] = kit::modal(dialogs, "lobby-trouble");
    // The component sits on the dialogs screen and not on the modal, so hiding the modal does not
    // switch the component off with it.
    auto& notice = dialogs.add<lobby::TroubleNotice>();
    notice._notice = root;
    notice._sessions = list.object();

    // In the order of `lobby::Trouble`.
    constexpr struct {
        // The kind builds the names: "full" makes the object "trouble-full" and reads
        // "lobby.full_title" and "lobby.full_text".
        const char* kind;
        Icon icon;
        const char* onwards;
    } troubles[] = {{"unreachable", Icon::CloudOff, "lobby.try_again"},
                    {"full", Icon::Person, "lobby.to_sessions"},
                    {"refused", Icon::Refused, "lobby.to_sessions"},
                    {"lost", Icon::CloudOff, "lobby.to_sessions"}};
    for (const auto& [kind, icon, onwards] : troubles) {
        const Widget message = kit::column(content).named(fmt::format("trouble-{}", kind)).hidden();
        const Widget title = kit::row(message);
        kit::badge(title, icon);
        kit::label(title, fmt::format("lobby.{}_title", kind), theme::title).grow();
        kit::label(message, fmt::format("lobby.{}_text", kind)).tinted(theme::ink);

        const Widget answers = kit::row(message);
        ways.leadToMenu(kit::button(answers, "trouble-menu", "lobby.menu", Icon::Home).grow());
        kit::primaryButton(answers, "trouble-ok", onwards, Icon::Restart)
            .grow()
            .onClick(notice, &lobby::TroubleNotice::dismiss);
        // The messages land in the order of the table, so a new kind of trouble has to go in at
        // its place in the enum, not just at the end.
        notice._messages.push_back(message);
    }
    // The list's error text is the first label found in the first message, the "unreachable" one.
    list._error = notice._messages.front()->getInChildren<Text>();
}

}  // namespace

void buildLobbySessions(Scene& scene) {
    const LobbyScreen screen = addLobbyScreen(scene, "lobby.title");
    screen.ways.leadToMenu(screen.back);
    lobby::CreateSessionPanel& create = addCreatePanel(screen.dialogs);
    lobby::SessionListPanel& list = addSessionList(screen.page, create);
    addTroubleNotice(screen.dialogs, screen.ways, list);
}

}  // namespace cs
