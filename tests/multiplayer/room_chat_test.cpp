/*
 * Joins games through an in-memory relay and checks what the room's chat logs, sends, refuses and
 * shows. The first of two games spawns the chat, and the second gets its copy under the same id,
 * so a test can act on one copy and read the log of the other. Frames must be played before a line
 * reaches the other side, and the cooldown must have run out before a click can send. The last two
 * tests use a lone game, whose own calls reach its log with no frame between.
 */
#include "support/room_chat.h"

#include <gmock/gmock.h>

#include "common/tags.h"
#include "multiplayer/room/chat.h"
#include "platform/net/net_object.h"
#include "support/net_game.h"

namespace cs {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Two players in a room, whose first has made its chat, which neither has started yet.
struct ChatRoom : testing::Test {
    MemoryRelay relay;
    NetGame first{relay}, second{relay};
    Ref<ChatManager> mine, theirs;

    void SetUp() override {
        first.store().setString("tovik", "ten bytes!");
        for (NetGame* game : {&first, &second}) {
            registerRoomChat(*game);
            auto started = game->start("Chatters");
            playAll({&first, &second}, 20);
            ASSERT_TRUE(started->has_value() && started->value().ok);
        }
        // The id is the same on both peers, so after ten frames of replication it finds the second
        // game's copy as well.
        const std::uint32_t id = first.runner().spawn("chat", {}, noRotation).id();
        playAll({&first, &second}, 10);
        mine = first.runner().findObject(id)->object().get<ChatManager>();
        theirs = second.runner().findObject(id)->object().get<ChatManager>();
    }
};

TEST_F(ChatRoom, ALineSentBeforeTheChatStartsCarriesTheNickname) {
    mine->ConnectMessage();
    mine->DisconnectMessage();
    playAll({&first, &second}, 5);
    EXPECT_THAT(theirs->chatLog(), HasSubstr("\nThe player ten bytes! joined the room."));
    EXPECT_THAT(theirs->chatLog(), HasSubstr("\nThe player ten bytes! leaved the room."));
}

/// The same two, who have both started the chat.
struct Chat : ChatRoom {
    void SetUp() override {
        ChatRoom::SetUp();
        // A failed ASSERT in the base returns from the base's SetUp alone, so without this check
        // the lines below would go on with references that were never filled.
        if (HasFatalFailure()) return;
        // The cooldown counts from the start of the game.
        playAll({&first, &second}, 60);
        // Both start before a frame is played: a start clears the log, so a line from the first
        // that arrived before the second started would be wiped there.
        mine->Initialization();
        theirs->Initialization();
        playAll({&first, &second}, 5);
    }

    void type(const std::string& text) { mine->chatInputField->setText(text); }
    void send() {
        mine->sendButton->onClick();
        playAll({&first, &second}, 5);
    }
    bool logged(NetGame& game, std::string_view text) {
        return std::ranges::any_of(
            game.logged(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

TEST_F(Chat, EveryLineReachesEveryPeerAsItWasTyped) {
    EXPECT_THAT(theirs->chatLog(), HasSubstr("\nThe player ten bytes! joined the room."));
    EXPECT_THAT(mine->chatLog(), HasSubstr("\nThe player New Player joined the room."));
    type("left: then right\nthen left");
    send();
    for (const ChatManager* chat : {&*mine, &*theirs})
        EXPECT_THAT(chat->chatLog(), HasSubstr("\nten bytes!: left: then right\nthen left"));
    EXPECT_EQ(mine->chatInputField->text(), "");

    mine->DisconnectMessage();
    playAll({&first, &second}, 5);
    EXPECT_THAT(theirs->chatLog(), HasSubstr("\nThe player ten bytes! leaved the room."));
}

TEST_F(Chat, AMessageOfUpTo512BytesWithItsHeaderGoesAndALongerOneIsLost) {
    // 8 + (4 + 12) + (4 + 484) = 512; and a letter of two bytes counts twice.
    const struct {
        // Each case has its own letter, so a find cannot match the line of another case. The last
        // has 484 letters but 485 bytes: a limit counted in letters would let it through.
        std::string message;
        bool goes;
    } cases[] = {{std::string(484, 'a'), true},
                 {std::string(485, 'b'), false},
                 {std::string(482, 'c') + "ё", true},
                 {std::string(483, 'e') + "ё", false}};
    for (const auto& [message, goes] : cases) {
        type(message);
        send();
        const bool arrived = theirs->chatLog().find(message) != std::string::npos;
        EXPECT_EQ(arrived, goes) << message.size() << " bytes";
        EXPECT_EQ(mine->chatLog().find(message) != std::string::npos, goes) << "shown to its sender";
        EXPECT_EQ(mine->chatInputField->text(), "") << "the field is emptied either way";
        // Lets the cooldown run out, or the next message would be refused and stay in the field.
        playAll({&first, &second}, 60);
    }
    EXPECT_TRUE(logged(first, "payload size exceeded for ChatManager.RPC_SendMessage"));
}

TEST_F(Chat, ASecondSendWithinASecondIsRefusedAndKeepsItsText) {
    type("one");
    send();
    // With the five frames of send() that makes 30 since the first line, still inside the
    // cooldown. The refused send's five and the later 30 bring it to 65, past it.
    playAll({&first, &second}, 25);
    type("two");
    send();
    EXPECT_THAT(theirs->chatLog(), Not(HasSubstr("two")));
    EXPECT_EQ(mine->chatInputField->text(), "two");
    EXPECT_TRUE(logged(first, "Message cooldown active, wait before sending another message."));
    playAll({&first, &second}, 30);
    // Nothing is typed again: the refused click left its text in the field, and this one sends it.
    send();
    EXPECT_THAT(theirs->chatLog(), HasSubstr("ten bytes!: two"));
}

TEST_F(Chat, StartedTwiceItClearsItsLogAndOneClickSendsOneLine) {
    mine->Initialization();
    playAll({&first, &second}, 5);
    EXPECT_EQ(mine->chatLog(), "\nThe player ten bytes! joined the room.");
    type("once");
    send();
    const std::string& log = theirs->chatLog();
    EXPECT_EQ(log.find("once"), log.rfind("once"));
    // The second start has the click handled twice. The first handling sends and empties the
    // field, so the second finds nothing to send and leaves this message.
    EXPECT_TRUE(logged(first, "Chat input field is empty, not sending message."));
}

TEST_F(Chat, StartedAgainFromAMarkItKeepsWhatCameAfterTheMark) {
    const std::size_t beforeOne = mine->logMark();
    // Called directly, the RPC takes any name and passes by the field and its cooldown, so two
    // lines five frames apart both arrive.
    theirs->RPC_SendMessage("them", "one");
    playAll({&first, &second}, 5);
    const std::size_t beforeTwo = mine->logMark();
    theirs->RPC_SendMessage("them", "two");
    playAll({&first, &second}, 5);

    mine->Initialization(beforeOne);
    EXPECT_EQ(mine->chatLog(), "\nthem: one\nthem: two\nThe player ten bytes! joined the room.");
    // The later mark still counts from the same first line, however much the first start has cleared.
    mine->Initialization(beforeTwo);
    EXPECT_EQ(mine->chatLog(),
              "\nthem: two\nThe player ten bytes! joined the room.\nThe player ten bytes! joined the room.");
    mine->Initialization(beforeOne);
    EXPECT_EQ(mine->chatLog(),
              "\nthem: two\nThe player ten bytes! joined the room."
              "\nThe player ten bytes! joined the room.\nThe player ten bytes! joined the room.")
        << "a mark that is already cleared clears nothing more";
    // Four lines are within what the label shows, so it holds the whole log but for the leading
    // line break.
    EXPECT_EQ(mine->chatText->text(), mine->chatLog().substr(1));
}

TEST_F(Chat, ANewNicknameIsTakenUpWhenTheChatStartsAgain) {
    // The chat keeps the name it has already taken, so the leave line still carries the old one.
    first.store().setString("tovik", "Renamed");
    mine->DisconnectMessage();
    playAll({&first, &second}, 5);
    EXPECT_THAT(theirs->chatLog(), HasSubstr("The player ten bytes! leaved the room."));

    mine->Initialization();
    playAll({&first, &second}, 5);
    EXPECT_THAT(theirs->chatLog(), HasSubstr("The player Renamed joined the room."));
}

TEST(ChatAlone, APlayerAloneSeesHisOwnLines) {
    MemoryRelay relay;
    NetGame game(relay);
    registerRoomChat(game);
    auto started = game.start("Alone");
    playAll({&game}, 70);
    ASSERT_TRUE(started->value().ok);
    ChatManager& chat = *game.runner().spawn("chat", {}, noRotation).object().get<ChatManager>();
    chat.Initialization();
    chat.chatInputField->setText("anyone?");
    chat.sendButton->onClick();
    EXPECT_EQ(chat.chatLog(), "\nThe player New Player joined the room.\nNew Player: anyone?");
    EXPECT_FALSE(game.runner().hasActiveConnection());
}

TEST(ChatLabel, ShowsTheNewestLinesHoweverLongTheLogGrows) {
    MemoryRelay relay;
    NetGame game(relay);
    registerRoomChat(game);
    auto started = game.start("Talkative");
    playAll({&game}, 5);
    ChatManager& chat = *game.runner().spawn("chat", {}, noRotation).object().get<ChatManager>();
    for (int i = 0; i < 500; ++i) chat.RPC_ConnectMessage(fmt::format("Player {}", i));
    EXPECT_THAT(chat.chatLog(), HasSubstr("The player Player 0 joined the room."));
    const std::string shown = chat.chatText->text();
    EXPECT_EQ(std::ranges::count(shown, '\n'), ChatManager::shownLines - 1);
    EXPECT_TRUE(shown.starts_with("The player Player 495 joined"));
    EXPECT_TRUE(shown.ends_with("The player Player 499 joined the room."));
}

}  // namespace
}  // namespace cs
