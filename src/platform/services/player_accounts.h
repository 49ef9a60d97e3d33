#pragma once

#include <memory>
#include <string>

#include "platform/scene/event.h"
#include "platform/scene/task.h"

namespace cs {

class Application;
class HttpClient;
class Log;

/// Player accounts, signed in through the server's page in the browser, as native apps do it: the game
/// listens on a loopback port of its own, and the page sends the browser back there with a one-time code,
/// which is traded for a token together with the secret that only the game knows (PKCE, S256).
class PlayerAccounts {
public:
    PlayerAccounts(Application& application, HttpClient& http, Log& log, std::string server);
    ~PlayerAccounts();

    /// Opens the browser at the sign-in page, or at the sign-up page. It ends once the page is open; the
    /// signed-in event follows when the player is done. A sign-in that was under way is abandoned.
    /// Throws `RequestFailedError` when there is no server, or none that may be trusted with a password.
    Task<void> startSignIn(bool signUp);
    /// Raised on the game's thread once a token has come.
    Event<> signedIn;
    /// The token of the last completed sign-in, or empty.
    const std::string& accessToken() const { return accessToken_; }

    /// The address that the browser is sent back to, while a sign-in is under way.
    std::string redirectAddress() const;

private:
    class Listener;

    void finish(const std::string& code, const std::string& redirect, const std::string& verifier);

    Application& application_;
    HttpClient& http_;
    Log& log_;
    std::string server_;
    std::string accessToken_;
    int attempts_ = 0;  ///< Sign-ins started: only the last one's code is traded.
    std::unique_ptr<Listener> listener_;
};

}  // namespace cs
