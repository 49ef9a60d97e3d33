#pragma once

#include <chrono>
#include <thread>

#include "platform/services/application.h"
#include "platform/services/credentials.h"
#include "support/fake_server.h"
#include "support/front_game.h"

namespace cs {

/// A browser that only notes the addresses that it is asked to open.
struct Browser : Host {
    std::vector<std::string> opened;
    bool openUrl(const std::string& url) override { return opened.push_back(url), true; }
};

/// The real game, online with a fake server. Its credentials live in memory, never in a real keyring.
class OnlineGame : public FrontGame {
public:
    OnlineGame(FakeServer& server, CredentialStore& credentials, Browser& browser,
               std::filesystem::path folder = {}, HttpLimits limits = {})
        : FrontGame("menu",
                    {.saveFolder = std::move(folder),
                     .host = &browser,
                     .online = {.server = server.address(), .credentials = &credentials, .limits = limits}}),
          server_(server),
          browser_(browser) {}

    /// Plays frames until `done`, for at most that many seconds of real time, which is what a server takes.
    bool playUntil(const std::function<bool()>& done, double realSeconds = 10) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            playFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    bool isShown(std::string_view name) { return static_cast<bool>(shown(name)); }
    bool unlocked(std::string_view name) { return shown(name)->get<Button>()->interactable; }

    /// Signs in with the account through the browser, as a player does.
    void signInWithAccount() {
        const std::size_t before = browser_.opened.size();
        press("sign-in");
        ASSERT_EQ(browser_.opened.size(), before + 1) << "no browser was opened";
        ASSERT_EQ(server_.signInThroughBrowser(browser_.opened.back()), 200);
        ASSERT_TRUE(playUntil([&] { return !isShown("login-panel"); })) << "the sign-in did not complete";
    }

    /// Presses the button and waits until the cloud has answered.
    void pressAndWait(std::string_view button) {
        press(button);
        ASSERT_TRUE(playUntil([&] { return !isShown("cloud-wait"); }));
    }

private:
    FakeServer& server_;
    Browser& browser_;
};

}  // namespace cs
