#pragma once

#include <chrono>
#include <thread>

#include "frontend/account/cloud_lists.h"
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

/// The real game, online with a test's server. Its credentials live in memory, never in a real keyring.
class OnlineGame : public FrontGame {
public:
    OnlineGame(SignInDesk& server, CredentialStore& credentials, Browser& browser,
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
    SignInDesk& server_;
    Browser& browser_;
};

/// Fills two thirds of every key that a backup carries, and returns what the lists hold then.
inline Store::Values fillTheCloudLists(Store& store) {
    int i = 0;
    for (const std::string_view key : cloud::stringKeys()) {
        if (i++ % 3 != 0) store.setString(key, fmt::format("text {} ✓", i));
    }
    for (const std::string_view key : cloud::intKeys()) {
        if (i++ % 3 != 0) store.setInt(key, -1000 * i);
    }
    store.setString("EliteActivatedRP", "activated");  // A flag that the int list carries.
    store.setFloat("WINS", 12.5f);

    Store::Values held;
    for (const auto& lists : {cloud::stringKeys(), cloud::intKeys(), cloud::floatKeys()}) {
        for (const std::string_view key : lists) {
            if (const Store::Value* value = store.find(key)) held.emplace(key, *value);
        }
    }
    return held;
}

/// Restores from the account screen, and expects every key of the lists as it was `before`, or absent.
inline void restoreAndExpect(OnlineGame& game, const Store::Values& before) {
    game.press("restore");
    EXPECT_TRUE(game.isShown("restore-question"));
    game.pressAndWait("restore-confirm");
    EXPECT_TRUE(game.isShown("cloud-done"));

    // The menu's clocks go on counting after they are restored; of them, only that they are there counts.
    constexpr std::string_view clocks[] = {"LastIncrementTime", "LastIncrementTimeSave"};
    for (const auto& lists : {cloud::stringKeys(), cloud::intKeys(), cloud::floatKeys()}) {
        for (const std::string_view key : lists) {
            const auto found = before.find(std::string(key));
            const Store::Value* value = game.store().find(key);
            if (found == before.end()) {
                EXPECT_EQ(value, nullptr) << key << " was absent, and has come back";
            } else if (key == "EliteActivatedRP" || std::ranges::find(clocks, key) != std::end(clocks)) {
                EXPECT_NE(value, nullptr) << key << " is present";
            } else {
                ASSERT_NE(value, nullptr) << key;
                EXPECT_EQ(*value, found->second) << key;
            }
        }
    }
    EXPECT_EQ(game.store().getFloat("WINS"), 12.5f);
}

}  // namespace cs
