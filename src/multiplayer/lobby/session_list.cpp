/*
 * Shows the lobby's sessions as rows and turns a choice into a session start. Enabling the panel
 * draws the App's current list; its start then clears the rows, enters the lobby and redraws with
 * each list the callback delivers. A row keeps its session's data and passes them to the panel,
 * which starts a session by that name.
 */
#include "multiplayer/lobby/session_list.h"

#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace cs::lobby {

namespace {

constexpr int leastPlayers = 2;
constexpr int mostPlayers = 8;

}  // namespace

void HostSessionItem::Setup(const net::SessionInfo& info, Join onJoin) {
    _info = info;
    // A session "Room:1234" in region "eu" reads "Room:1234 (eu)"; with two of four places taken,
    // the next label reads "2/4".
    _name->setText(fmt::format("{} ({})", info.name, info.region));
    _players->setText(fmt::format("{}/{}", info.playerCount, info.maxPlayers));
    containerData.roomName = info.name;
    _onJoin = std::move(onJoin);
}

void HostSessionItem::OnJoin() {
    if (_onJoin) _onJoin(_info, containerData);
}

void CreateSessionPanel::OnCreateSession() {
    App::FindInstance(scene())->StartSession(net::GameMode::Shared, std::nullopt);
}

void CreateSessionPanel::OnDecreaseMaxPlayers() {
    if (_maxPly < leastPlayers) _maxPly = leastPlayers;
}

void CreateSessionPanel::OnIncreaseMaxPlayers() {
    if (_maxPly > mostPlayers) _maxPly = mostPlayers;
}

void SessionListPanel::onStart() {
    launch(Show());
}

Task<void> SessionListPanel::Show() {
    object().setActive(true);
    _app = App::FindInstance(scene());
    RemovePrevSession();
    AddAvailableSessionsToList({});
    const Ref<App> app = _app;
    // The callback can outlast the panel, so it holds a reference and tests it before use.
    co_await app->EnterLobby(lobbyId, [panel = Ref(*this)](const SessionList* list) {
        if (panel) panel->OnSessionListUpdated(list);
    });
}

void SessionListPanel::UpdateSessionList() {
    _app = App::FindInstance(scene());
    RemovePrevSession();
    AddAvailableSessionsToList(_app->createdSessions);
}

void SessionListPanel::OnSessionListUpdated(const SessionList* list) {
    // A null list means failure and closes the panel; an empty list is a valid answer and leaves
    // it open without rows.
    if (!list) {
        Hide();
        log().info("Failed to join lobb");
        return;
    }
    RemovePrevSession();
    AddAvailableSessionsToList(*list);
}

void SessionListPanel::Hide() {
    _createSessionPanel->Hide();
    if (_app) _app->Disconnect();
    object().setActive(false);
}

void SessionListPanel::OnShowNewSessionUI() {
    _createSessionPanel->Show();
}

void SessionListPanel::OnJoin(const net::SessionInfo&, const ContainerData& data) {
    _app->StartSession(net::GameMode::Shared, data);
}

void SessionListPanel::RemovePrevSession() {
    // Destroyed rows go at the end of the frame, so the list of children stays intact while this
    // loop walks it.
    for (Object* row : sessionList->children()) row->destroy();
}

void SessionListPanel::AddAvailableSessionsToList(const SessionList& list) {
    for (const net::SessionInfo& session : list) {
        if (!session.visible || session.name.empty()) continue;
        Object& row = scene().instantiate(_hostSessionItemPrefab, {}, sessionList.get());
        row.get<HostSessionItem>()->Setup(
            session, [panel = Ref(*this)](const net::SessionInfo& info, const ContainerData& data) {
                panel->OnJoin(info, data);
            });
    }
}

}  // namespace cs::lobby
