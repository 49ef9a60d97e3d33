// The game and its real server, end to end: a player signs up in the browser, plays, backs up, and restores
// on another machine.

#include <httplib.h>

#include "frontend/account/sign_in.h"
#include "server/server.h"
#include "support/online_game.h"
#include "support/temp_folder.h"

namespace cs {
namespace {

/// The real server on loopback, and a browser that fills in its sign-in form.
class RealServer : public SignInDesk {
public:
    RealServer()
        : server_(log_, {.folder = folder_.path(), .cheapPasswords = true}), port_(server_.start()) {}

    std::string address() const override { return fmt::format("http://127.0.0.1:{}", port_); }

    int signInThroughBrowser(const std::string& signInAddress) override {
        const std::string page = signInAddress.substr(address().size());
        httplib::Client browser(address());
        const httplib::Result shown = browser.Get(page.c_str());
        if (!shown || shown->status != 200) return shown ? shown->status : 0;

        httplib::Params form;
        httplib::detail::parse_query_text(page.substr(page.find('?') + 1), form);
        form.erase("mode");
        form.emplace("mode", signingUp ? "signup" : "signin");
        form.emplace("name", "Drifter");
        form.emplace("password", "sideways-always");
        if (signingUp) form.emplace("password_again", "sideways-always");
        const httplib::Result sent = browser.Post("/signin", form);
        if (!sent || sent->status != 303) return sent ? sent->status : 0;

        const std::string back = sent->get_header_value("Location");
        const std::size_t path = back.find('/', std::string("http://").size());
        const httplib::Result done = httplib::Client(back.substr(0, path)).Get(back.substr(path).c_str());
        return done ? done->status : 0;
    }

    bool signingUp = true;

private:
    TempFolder folder_;
    Log log_{LogLevel::Warning};
    server::Server server_;
    int port_;
};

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

    server.signingUp = false;
    MemoryCredentials elsewhere;
    const TempFolder empty;
    OnlineGame game(server, elsewhere, browser, empty.path());
    game.press("account");
    game.signInWithAccount();
    restoreAndExpect(game, before);
}

}  // namespace
}  // namespace cs
