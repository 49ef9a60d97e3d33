/*
 * Plays the account screen against a fake server: guest and account sign-in, resuming at the next
 * start, cloud backup, restore and clearing, and the full wipe. The server, the credentials and
 * the folder belong to the fixture and outlive each game, so a second game on the same folder acts
 * as a restart. Requests are answered in real time, so tests wait with playUntil or pressAndWait
 * for results that come from the server, then check the store, the credentials, the log and the
 * visible panels.
 */
#include "common/keys.h"
#include "frontend/account/cloud_lists.h"
#include "frontend/account/sign_in.h"
#include "support/online_game.h"
#include "support/temp_folder.h"

namespace cs {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The buttons that need an account. Sign-out is left out because it follows a rule of its own
// during a backup.
constexpr const char* cloudButtons[] = {"back-up", "restore", "clear"};

struct AccountScreen : testing::Test {
    FakeServer server;
    MemoryCredentials credentials;
    Browser browser;
    TempFolder folder;

    /// A game on that folder: the next one on the same folder is the same player's next start.
    std::unique_ptr<OnlineGame> start(const std::filesystem::path& data) {
        auto game = std::make_unique<OnlineGame>(server, credentials, browser, data);
        game->press("account");
        return game;
    }

    // Checks all three buttons together, naming the one that is wrong, so a half-locked screen
    // fails too.
    void expectCloudLocked(OnlineGame& game, bool locked) {
        for (const char* button : cloudButtons) EXPECT_EQ(game.unlocked(button), !locked) << button;
    }
};

TEST_F(AccountScreen, AFirstStartSignsNobodyIn) {
    const auto game = start(folder.path());
    game->play(1);
    expectCloudLocked(*game, true);
    // Neither a guest nor an account request may go out before the player has chosen.
    EXPECT_EQ(server.count("POST /v1/guest") + server.count("GET /v1/me"), 0);
    EXPECT_EQ(game->textOf("player-id"), "not signed");
}

// The inner block ends the first game before the second opens the same folder, as a real restart
// would.
TEST_F(AccountScreen, AGuestIsRememberedAndKeptFromTheCloud) {
    {
        const auto game = start(folder.path());
        game->press("guest");
        ASSERT_TRUE(game->playUntil([&] { return game->store().has(keys::guestChosen); }));
        // The guest choice lives in the store and no access token is kept, so the cloud buttons
        // stay locked.
        EXPECT_EQ(game->store().getString(keys::guestChosen.name), "=0");
        EXPECT_FALSE(credentials.has(accessTokenName));
        expectCloudLocked(*game, true);
    }
    const auto again = start(folder.path());
    // One request came from the button and the second from the restart, where nobody pressed
    // "guest".
    ASSERT_TRUE(again->playUntil([&] { return server.count("POST /v1/guest") == 2; }));
    expectCloudLocked(*again, true);
}

TEST_F(AccountScreen, AnAccountUnlocksTheCloudAndIsResumedAtTheNextStart) {
    {
        const auto game = start(folder.path());
        // An earlier guest choice is planted first, to show that signing in with an account
        // removes it.
        game->store().set(keys::guestChosen, "=0");
        game->signInWithAccount();
        // A position of 0 means that the token starts with this prefix; a missing token becomes an
        // empty string and fails here.
        EXPECT_EQ(credentials.get(accessTokenName).value_or("").find("token-"), 0u);
        EXPECT_FALSE(game->store().has(keys::guestChosen));
        expectCloudLocked(*game, false);
        EXPECT_EQ(game->textOf("player-id"), FakeServer::accountId);
        // The token is a credential: it is in neither the store nor the log.
        const std::string token = *credentials.get(accessTokenName);
        for (const std::string& line : game->logged()) EXPECT_THAT(line, Not(HasSubstr(token)));
    }
    const auto again = start(folder.path());
    // The panel goes away only once the stored token has been accepted, so this wait is the sign
    // of a resumed session.
    ASSERT_TRUE(again->playUntil([&] { return !again->isShown("login-panel"); }));
    EXPECT_TRUE(again->unlocked("back-up"));
    EXPECT_EQ(again->textOf("player-id"), FakeServer::accountId);
    EXPECT_FALSE(again->isShown("login-panel"));
}

TEST_F(AccountScreen, SigningOutForgetsBothAndLocksTheCloud) {
    const auto game = start(folder.path());
    game->signInWithAccount();
    game->press("sign-out");
    // Both traces have to go: a token left behind would sign the player in again at the next
    // start, and a guest choice would send a guest request.
    EXPECT_FALSE(credentials.has(accessTokenName));
    EXPECT_FALSE(game->store().has(keys::guestChosen));
    expectCloudLocked(*game, true);
    EXPECT_EQ(game->textOf("player-id"), "not signed");
    EXPECT_TRUE(game->isShown("login-panel"));
}

TEST_F(AccountScreen, NoSignOutCutsABackupShort) {
    const auto game = start(folder.path());
    game->signInWithAccount();
    fillTheCloudLists(game->store());
    game->press("back-up");
    EXPECT_TRUE(game->isShown("cloud-wait"));
    EXPECT_FALSE(game->unlocked("sign-out"));
    ASSERT_TRUE(game->playUntil([&] { return !game->isShown("cloud-wait"); }));
    // The lock outlasts the wait panel for a moment, and must be gone after 2.1 more seconds of
    // play.
    EXPECT_FALSE(game->unlocked("sign-out"));
    game->play(2.1);
    EXPECT_TRUE(game->unlocked("sign-out"));
}

TEST_F(AccountScreen, AStoredTokenThatTheServerRefusesIsLoggedAndLocksNothingOpen) {
    credentials.put(accessTokenName, "forged");
    const auto game = start(folder.path());
    // The answer comes in real time, however fast the frames go.
    std::vector<std::string> errors;
    // The condition runs many times, and errors taken in one round are not assumed to come back in
    // the next, so they are gathered in a list outside it.
    ASSERT_TRUE(game->playUntil([&] {
        std::ranges::move(game->takeErrors(), std::back_inserter(errors));
        return !errors.empty();
    }));
    // One request only: a refused token is not tried again within the same start.
    EXPECT_EQ(server.count("GET /v1/me"), 1);
    EXPECT_THAT(errors, Contains(HasSubstr("401")));
    expectCloudLocked(*game, true);
    EXPECT_TRUE(credentials.has(accessTokenName)) << "the next start tries it again";
}

TEST_F(AccountScreen, ABackupRestoresIntoAnEmptyGameWithNothingMissing) {
    Store::Values before;
    {
        const auto game = start(folder.path());
        game->signInWithAccount();
        before = fillTheCloudLists(game->store());
        game->pressAndWait("back-up");
        EXPECT_TRUE(game->isShown("cloud-done"));
    }
    // Three lists of 124, 19 and 2 keys. Batches of ten turn them into 13, 2 and 1 requests, as a
    // batch never mixes lists.
    EXPECT_EQ(server.cloud().size(), 124u + 19u + 2u);
    EXPECT_EQ(server.count("PUT /v1/cloud"), 13 + 2 + 1);

    // The credentials are shared by the whole fixture, so without this the new game would resume
    // the old session instead of starting signed out.
    credentials.erase(accessTokenName);
    const TempFolder another;
    const auto fresh = start(another.path());  // An empty store, as on another machine.
    fresh->signInWithAccount();
    restoreAndExpect(*fresh, before);
}

TEST_F(AccountScreen, AFailedBatchStopsNoOtherAndEndsTheWaitWithoutSuccess) {
    const auto game = start(folder.path());
    game->signInWithAccount();
    // Every string key gets a value, so that the string list goes out in full and the failing
    // request falls within it.
    for (const std::string_view key : cloud::stringKeys()) game->store().setString(key, "x");
    server.failingPut = 5;
    game->pressAndWait("back-up");
    // The result of the wait is not checked here because the next line compares the same count and
    // explains a failure.
    game->playUntil([&] { return server.count("PUT /v1/cloud") == 16; });

    EXPECT_EQ(server.count("PUT /v1/cloud"), 16) << "the batches after the failed one are sent";
    // The text is matched as the game logs it, so a change of wording there has to be made here
    // too.
    EXPECT_THAT(game->takeErrors(),
                Contains(HasSubstr("Ошибка при сохранении батча: the server answered 500")));
    EXPECT_TRUE(game->isShown("cloud-failed"));
    EXPECT_FALSE(game->isShown("cloud-done"));
    // Whole lines are compared, one success line for each list that had no failed batch.
    EXPECT_EQ(std::ranges::count(game->logged(), std::string("Данные успешно сохранены в облако.")), 2)
        << "only the int and the float lists went through whole";
    EXPECT_EQ(game->store().get(keys::cloudSaves), 2) << "the backup spent one";
}

TEST_F(AccountScreen, ClearingEmptiesTheCloudAndALoadThenWritesNothing) {
    // One key is outside the game's lists, so clearing has to empty the cloud entirely and not
    // just the known keys.
    server.setCloud({{"cash", "500"}, {"tovik", "Old"}, {"unlisted", "x"}});
    const auto game = start(folder.path());
    game->signInWithAccount();
    game->press("clear");
    game->pressAndWait("clear-confirm");
    EXPECT_THAT(server.cloud(), IsEmpty());

    game->press("restore");
    game->pressAndWait("restore-confirm");
    // Loading an empty cloud counts as a success, yet it must not create keys with default values.
    EXPECT_FALSE(game->store().has(keys::cash.name));
    EXPECT_THAT(game->logged(), Contains(HasSubstr("Данные успешно загружены из облака в ")));
}

TEST_F(AccountScreen, AServerThatAnswersRubbishChangesNothing) {
    const auto game = start(folder.path());
    game->signInWithAccount();
    game->store().set(keys::cash, 777);
    // Switched on only after the sign-in, so the restore is the first to meet the unreadable
    // answers.
    server.rubbish = true;
    game->press("restore");
    game->pressAndWait("restore-confirm");
    // The local value survives, since an answer that is no JSON object must be rejected before
    // anything is written.
    EXPECT_EQ(game->store().get(keys::cash), 777);
    EXPECT_TRUE(game->isShown("cloud-failed"));
    EXPECT_THAT(game->takeErrors(), Contains(HasSubstr("not a JSON object")));
}

TEST_F(AccountScreen, TheWipeAsksFirstThenStartsAfreshAndSignedOut) {
    const auto game = start(folder.path());
    game->signInWithAccount();
    game->store().set(keys::cash, 5000);
    game->press("wipe");
    EXPECT_EQ(game->store().get(keys::cash), 5000) << "nothing is wiped before the answer";
    // The answer removes the token along with the save, so the game that starts afresh does not
    // sign in by itself.
    game->press("wipe-confirm");
    EXPECT_FALSE(game->store().has(keys::cash.name));
    EXPECT_FALSE(credentials.has(accessTokenName));
    game->play(2);
    // Scene 0 is the first one, so the wipe leads back to the beginning and not to the menu.
    EXPECT_EQ(game->engine().scenes().currentIndex(), 0);
    // The menu's clocks count for the save that is gone no more, and write nothing before the new game does.
    EXPECT_FALSE(game->store().has(keys::fuelSeconds.name));
    EXPECT_FALSE(game->store().has(keys::cloudSaveSeconds.name));
}

}  // namespace
}  // namespace cs
