#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace cs {

/// A server that a test's game talks to, and the browser page where its player signs in.
class SignInDesk {
public:
    virtual ~SignInDesk() = default;

    /// "http://127.0.0.1:PORT"
    virtual std::string address() const = 0;
    /// Does in the browser what the player would at `signInAddress`, through to the game's own address.
    /// Returns the status of the last answer, or 0.
    virtual int signInThroughBrowser(const std::string& signInAddress) = 0;
};

/// A small server on loopback that speaks the game server's HTTP interface, as `docs/server.md` gives it,
/// with faults to order. Its players are a guest or two and the account "racer".
class FakeServer : public SignInDesk {
public:
    FakeServer();
    ~FakeServer() override;

    /// "http://127.0.0.1:PORT"
    std::string address() const override;

    using Keys = std::map<std::string, std::string>;

    /// What the account holds in the cloud.
    Keys cloud();
    void setCloud(Keys keys);
    /// Requests answered so far, as "PUT /v1/cloud".
    int count(const std::string& request);

    // Faults.
    std::string version = "1.4.0\n";
    std::atomic<int> failingPut = 0;    ///< The one, from 1, that fails with 500.
    std::atomic<bool> rubbish = false;  ///< Every answer is 200 and no JSON.
    std::atomic<int> delayMilliseconds = 0;

    /// Plays the browser: opens the sign-in page at `address`, signs in, and follows the redirect back to
    /// the game. Returns the status of the game's own page.
    int signInThroughBrowser(const std::string& signInAddress) override;

    static constexpr const char* accountId = "racer-1";
    static constexpr const char* accountName = "Racer";

private:
    struct Player {
        std::string id, name;
        bool guest;
    };

    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, Player> tokens_;
    std::map<std::string, std::pair<std::string, std::string>> codes_;  ///< Code: challenge, redirect.
    std::map<std::string, int> counts_;
    Keys cloud_;
    int guests_ = 0;
    int puts_ = 0;
};

}  // namespace cs
