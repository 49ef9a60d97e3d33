/*
 * Checks the lobby's rules without a server: status changes and their log lines, session names,
 * the session list, the player count and the room's player rows. Components whose start would load
 * a scene or reach the network are disabled, and their methods are called by hand. Results are
 * read from public fields, from the rows built under a panel and from the lines added to the log.
 * Where an update removes rows, a frame is played before they are read.
 */
#include <regex>
#include <set>

#include "multiplayer/lobby/app.h"
#include "multiplayer/lobby/room_lobby.h"
#include "multiplayer/lobby/session_list.h"
#include "platform/core/random.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/test_game.h"

namespace cs::lobby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A game with an App that never starts, so that it loads no scene: the rules are called by hand.
class LobbyGame : public TestGame {
public:
    // Runs addApp while the game is being built, once the TestGame base is ready, since addApp
    // needs its scene.
    App& app = addApp();

    /// The lines logged from now on.
    std::vector<std::string> linesSince(std::size_t from) const {
        // The argument is a log size taken earlier, so the log must not have shrunk since.
        return {logged().begin() + static_cast<std::ptrdiff_t>(from), logged().end()};
    }

    /// The texts of the labels called "name" below `parent`, in order.
    std::vector<std::string> namesUnder(const Object& parent) {
        std::vector<std::string> names;
        for (const Object* row : parent.children()) {
            // Children without a name label are passed over, so the result can be shorter than the
            // child list.
            if (const Object* label = const_cast<Object*>(row)->findChild("name"))
                names.push_back(label->get<RichText>()->text());
        }
        return names;
    }

private:
    App& addApp() {
        auto& app = scene().create("App").add<App>();
        app.setEnabled(false);
        return app;
    }
};

Object& addLabel(Object& parent, const char* name) {
    Object& label = parent.addChild(name);
    label.add<RectTransform>();
    label.add<RichText>();
    return label;
}

TEST(LobbyConnection, EachChangeOfStatusLogsOnePairAndARepeatNothing) {
    // The cases are one running sequence, each beginning in the status that the last one left. A
    // repeat is judged by status alone: Connecting again, now with GameIsFull, logs nothing. On a
    // change, GameIsFull or ConnectionLost adds a line ahead of the status line, while an empty or
    // blank reason or Ok does not.
    const struct {
        ConnectionStatus status;
        std::string reason;
        std::vector<std::string> lines;
    } cases[] = {
        {ConnectionStatus::Connecting, "", {"ConnectionStatus=Connecting "}},
        {ConnectionStatus::Connecting, "", {}},
        {ConnectionStatus::Connecting, "GameIsFull", {}},
        {ConnectionStatus::Failed, "GameIsFull", {"Failed GameIsFull", "ConnectionStatus=Failed GameIsFull"}},
        {ConnectionStatus::Disconnected, "Ok", {"ConnectionStatus=Disconnected Ok"}},
        {ConnectionStatus::InLobby, " \t", {"ConnectionStatus=InLobby  \t"}},
        {ConnectionStatus::Started,
         "ConnectionLost",
         {"Started ConnectionLost", "ConnectionStatus=Started ConnectionLost"}},
    };
    LobbyGame game;
    EXPECT_EQ(game.app.connectionStatus, ConnectionStatus::Disconnected);
    for (const auto& [status, reason, lines] : cases) {
        const std::size_t before = game.logged().size();
        game.app.SetConnectionStatus(status, reason);
        EXPECT_EQ(game.linesSince(before), lines) << nameOf(status) << " " << reason;
        EXPECT_EQ(game.app.connectionStatus, status);
    }
}

TEST(LobbyConnection, AStartIsRefusedAnywhereButInTheLobby) {
    LobbyGame game;
    for (const ConnectionStatus status :
         {ConnectionStatus::EnteringLobby, ConnectionStatus::Connecting, ConnectionStatus::Failed,
          ConnectionStatus::Starting, ConnectionStatus::Started}) {
        // Written straight to the field, so that the refusal is tested without a connection and
        // without the log lines of a status change.
        game.app.connectionStatus = status;
        const std::size_t before = game.logged().size();
        game.app.StartSession(net::GameMode::Shared, ContainerData{"Room:1234"});
        // Russian for "not connected to the lobby", compared exactly and as the one line the call
        // may log.
        EXPECT_THAT(game.linesSince(before), ElementsAre("Не подключен к лоби")) << nameOf(status);
        EXPECT_EQ(game.app.connectionStatus, status);
        EXPECT_FALSE(game.app._runner) << "a refused start connects nothing";
    }
}

TEST(LobbySessionName, ACreatedSessionIsARoomFrom1000To9998AndAJoinedOneKeepsItsName) {
    Random random(7);
    const std::regex form("Room:[0-9]{4}");
    std::set<int> numbers;
    // There are 9998 - 1000 + 1 = 8999 possible names, so each comes up about 22 times on average,
    // and a number missing from the set points to the range rather than to chance. The fixed seed
    // keeps the draws repeatable.
    for (int draw = 0; draw < 200'000; ++draw) {
        const std::string name = sessionNameFor(std::nullopt, random);
        ASSERT_TRUE(std::regex_match(name, form)) << name;
        // Skips the five characters of "Room:" to leave the number.
        numbers.insert(std::stoi(name.substr(5)));
    }
    EXPECT_EQ(*numbers.begin(), 1000);
    EXPECT_EQ(*numbers.rbegin(), 9998);
    EXPECT_EQ(numbers.size(), 8999u);

    // An empty name is still a given name: it is the missing ContainerData, not empty text, that
    // asks for a fresh number.
    for (const std::string listed : {"Room:1000", "Гонка у моря", "", "Room: 12 "})
        EXPECT_EQ(sessionNameFor(ContainerData{listed}, random), listed);
}

/// The session list with rows of a bare template, and its create panel.
struct SessionListFixture {
    explicit SessionListFixture(LobbyGame& game) {
        game.build([&](Scene& scene) { build(scene); });
    }

    void build(Scene& scene) {
        Object& screen = scene.create("screen");
        screen.add<RectTransform>();
        Object& createPanel = screen.addChild("create-session");
        create = createPanel.add<CreateSessionPanel>();
        Object& panelObject = screen.addChild("session-list");
        panel = panelObject.add<SessionListPanel>();
        panel->setEnabled(false);  // Its start would enter the lobby.
        panel->_createSessionPanel = create;
        panel->sessionList = panelObject.addChild("sessions");
        // The template has to wire _name and _players itself, since a bare row comes with no
        // labels.
        panel->_hostSessionItemPrefab = {"session-row", [](Object& row) {
                                             row.add<RectTransform>();
                                             auto& item = row.add<HostSessionItem>();
                                             item._name = addLabel(row, "name").get<RichText>();
                                             item._players = addLabel(row, "players").get<RichText>();
                                         }};
    }

    std::vector<std::string> players() const {
        std::vector<std::string> texts;
        for (const Object* row : panel->sessionList->children())
            texts.push_back(row->get<HostSessionItem>()->_players->text());
        return texts;
    }

    Ref<SessionListPanel> panel;
    Ref<CreateSessionPanel> create;
};

TEST(LobbySessionList, EachUpdateReplacesTheRowsAndSkipsHiddenAndNamelessSessions) {
    LobbyGame game;
    SessionListFixture list(game);
    // Two of the four are left out, one hidden and one without a name. Sessions that share a name
    // in different regions stay separate rows, told apart by the region in brackets.
    const SessionList first = {
        {.name = "Room:1234", .region = "eu", .playerCount = 2, .maxPlayers = 4},
        {.name = "Room:5555", .region = "us", .playerCount = 1, .maxPlayers = 4, .visible = false},
        {.name = "", .region = "eu", .playerCount = 1, .maxPlayers = 4},
        {.name = "Room:1234", .region = "asia", .playerCount = 4, .maxPlayers = 4}};
    list.panel->OnSessionListUpdated(&first);
    game.playFrames();
    EXPECT_THAT(game.namesUnder(*list.panel->sessionList), ElementsAre("Room:1234 (eu)", "Room:1234 (asia)"));
    EXPECT_THAT(list.players(), ElementsAre("2/4", "4/4"));

    const SessionList second = {{.name = "Room:9998", .region = "us", .playerCount = 3, .maxPlayers = 4}};
    list.panel->OnSessionListUpdated(&second);
    game.playFrames();
    EXPECT_THAT(game.namesUnder(*list.panel->sessionList), ElementsAre("Room:9998 (us)"));

    // An empty list is a valid answer that clears the rows; a null pointer, tested further down,
    // means that the lobby could not be joined.
    const SessionList none;
    list.panel->OnSessionListUpdated(&none);
    game.playFrames();
    EXPECT_THAT(list.panel->sessionList->children(), IsEmpty());
}

TEST(LobbySessionList, ARowJoinsUnderTheListedNameExactly) {
    LobbyGame game;
    SessionListFixture list(game);
    const SessionList sessions = {
        {.name = "Гонка у моря", .region = "eu", .playerCount = 1, .maxPlayers = 4}};
    list.panel->AddAvailableSessionsToList(sessions);
    auto& row = *list.panel->sessionList->children().front()->get<HostSessionItem>();

    std::optional<std::pair<std::string, std::string>> joined;
    // Takes the join by hand and records both arguments, since the name travels in the session
    // info and again in the container data.
    row._onJoin = [&](const net::SessionInfo& info, const ContainerData& data) {
        joined.emplace(info.name, data.roomName);
    };
    row.OnJoin();
    using Joined = std::pair<std::string, std::string>;
    EXPECT_EQ(joined, Joined("Гонка у моря", "Гонка у моря"));
}

TEST(LobbySessionList, AFailedLobbyJoinClosesThePanels) {
    LobbyGame game;
    SessionListFixture list(game);
    // Opened first, so that the failure has something to close.
    list.create->Show();
    list.panel->OnSessionListUpdated(nullptr);
    EXPECT_FALSE(list.panel->object().activeSelf());
    EXPECT_FALSE(list.create->object().activeSelf());
    EXPECT_EQ(game.logged().back(), "Failed to join lobb");
}

TEST(LobbyCreatePanel, ThePlayerCountButtonsOnlyPullItBackInsideTwoToEight) {
    // Neither button steps by one. Decrease raises a count below 2 to 2, and Increase lowers a
    // count above 8 to 8: from -3 they give 2 and -3, from 100 they give 100 and 8, and 5 stays 5
    // under both.
    const struct {
        int before, afterDecrease, afterIncrease;
    } cases[] = {{8, 8, 8}, {5, 5, 5}, {2, 2, 2}, {1, 2, 1}, {-3, 2, -3}, {9, 9, 8}, {100, 100, 8}};
    LobbyGame game;
    auto& panel = game.scene().create("create").add<CreateSessionPanel>();
    EXPECT_EQ(panel._maxPly, 8);
    for (const auto& [before, afterDecrease, afterIncrease] : cases) {
        panel._maxPly = before;
        panel.OnDecreaseMaxPlayers();
        EXPECT_EQ(panel._maxPly, afterDecrease) << before;
        panel._maxPly = before;
        panel.OnIncreaseMaxPlayers();
        EXPECT_EQ(panel._maxPly, afterIncrease) << before;
    }
}

TEST(RoomLobby, ALeaveRemovesEveryRowOfThatPlayerAndNoOther) {
    LobbyGame game;
    Ref<RoomLobbySettings> built;
    game.build([&](Scene& scene) {
        Object& screen = scene.create("room");
        screen.add<RectTransform>();
        built = screen.add<RoomLobbySettings>();
        built->setEnabled(false);  // Its start asks the network about the owner.
        built->playersList = screen.addChild("players");
        built->_playerListItemPrefab = {"player-row", [](Object& row) {
                                            row.add<RectTransform>();
                                            row.add<PlayerListItem>()._name =
                                                addLabel(row, "name").get<RichText>();
                                        }};
    });
    RoomLobbySettings& room = *built;
    // A player listed twice shows that a leave removes both rows, and [Player:10] shows that names
    // are compared whole, not by their beginning.
    for (const char* player : {"[Player:1]", "[Player:10]", "[Player:1]", "[Player:2]"})
        room.PlayerJoinedRoom(player);
    EXPECT_THAT(game.namesUnder(*room.playersList),
                ElementsAre("[Player:1]", "[Player:10]", "[Player:1]", "[Player:2]"));

    room.PlayerDisconnectRoom("[Player:1]");
    game.playFrames();
    EXPECT_THAT(game.namesUnder(*room.playersList), ElementsAre("[Player:10]", "[Player:2]"));
    // Nobody by this name is listed, so the call must leave the rows as they are.
    room.PlayerDisconnectRoom("[Player:3]");
    game.playFrames();
    EXPECT_THAT(game.namesUnder(*room.playersList), ElementsAre("[Player:10]", "[Player:2]"));
}

}  // namespace
}  // namespace cs::lobby
