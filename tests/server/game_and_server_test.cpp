// The game and its real server, end to end: a player signs up in the browser, plays, backs up, and restores
// on another machine.

#include "frontend/account/sign_in.h"
#include "platform/services/cloud_storage.h"
#include "playtest/browser.h"
#include "playtest/player.h"
#include "server/server.h"
#include "support/online_game.h"
#include "support/temp_folder.h"

namespace cs {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The real server on loopback, and a browser that fills in its sign-in form.
class RealServer : public SignInDesk {
public:
    RealServer()
        : server_(log_, {.folder = folder_.path(), .cheapPasswords = true}), port_(server_.start()) {}

    std::string address() const override { return fmt::format("http://127.0.0.1:{}", port_); }

    int signInThroughBrowser(const std::string& signInAddress) override {
        try {
            playtest::signInThroughBrowser(signInAddress, "Drifter", "sideways-always", signingUp);
            return 200;
        } catch (const playtest::Failure& failure) {
            ADD_FAILURE() << failure.what();
            return 0;
        }
    }

    bool signingUp = true;

private:
    TempFolder folder_;
    Log log_{LogLevel::Warning};
    server::Server server_;
    int port_;
};

/// Signs in to the same account from an empty data folder, restores, and expects `before`.
void restoreElsewhere(RealServer& server, Browser& browser, const Store::Values& before) {
    server.signingUp = false;
    MemoryCredentials elsewhere;
    const TempFolder empty;
    OnlineGame game(server, elsewhere, browser, empty.path());
    game.press("account");
    game.signInWithAccount();
    restoreAndExpect(game, before);
}

TEST(GameAndServer, ABackupComesBackWholeOnAnotherMachine) {
    RealServer server;
    Browser browser;
    Store::Values before;
    {
        MemoryCredentials credentials;
        const TempFolder folder;
        OnlineGame game(server, credentials, browser, folder.path());
        game.press("account");
        game.signInWithAccount();
        EXPECT_THAT(game.textOf("player-id"), testing::Not(testing::IsEmpty()));
        before = fillTheCloudLists(game.store());
        game.pressAndWait("back-up");
        EXPECT_TRUE(game.isShown("cloud-done"));
    }

    restoreElsewhere(server, browser, before);
}

TEST(GameAndServer, AValueTooLongForTheCloudStaysOutAndTheKeysBesideItArrive) {
    RealServer server;
    Browser browser;
    Store::Values before;
    {
        MemoryCredentials credentials;
        const TempFolder folder;
        OnlineGame game(server, credentials, browser, folder.path());
        game.press("account");
        game.signInWithAccount();
        before = fillTheCloudLists(game.store());
        // In the first batch of the texts, from a save that has gone wrong.
        game.store().setString("rew_coins_2", std::string(CloudStorage::valueBytes + 1, 'x'));
        before.erase("rew_coins_2");
        game.pressAndWait("back-up");
        EXPECT_TRUE(game.isShown("cloud-failed")) << "the backup is not whole";
        EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("leaves out rew_coins_2")));
    }

    restoreElsewhere(server, browser, before);
}

}  // namespace
}  // namespace cs
