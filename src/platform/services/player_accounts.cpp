/*
 * Signs a player in through the browser. `startSignIn` opens a loopback listener and sends the
 * browser to the server's page; the browser returns to the listener with a code, which is posted
 * to the game's thread. There `finish` trades the code for a token and raises `signedIn`. The
 * state ties the browser's return to this sign-in, and the verifier ties the trade to it.
 */
#include "platform/services/player_accounts.h"

#include <chrono>
#include <thread>

#include <httplib.h>
#include <sodium.h>

#include "platform/core/log.h"
#include "platform/services/answers.h"
#include "platform/services/application.h"
#include "platform/services/tokens.h"
#include "platform/services/web_address.h"

namespace cs {

namespace {

constexpr const char* donePage = R"(<!doctype html><meta charset="utf-8"><title>Countersteer</title>
<body style="font-family:sans-serif;text-align:center;margin-top:20vh">
<h1>Signed in</h1><p>You can close this page and go back to the game.</p>)";

constexpr const char* strangerPage = R"(<!doctype html><meta charset="utf-8"><title>Countersteer</title>
<body style="font-family:sans-serif;text-align:center;margin-top:20vh">
<h1>Not signed in</h1><p>The game did not ask for this sign-in. Start it again from the game.</p>)";

}  // namespace

/// Waits on a loopback port for the browser to come back with the code.
class PlayerAccounts::Listener {
public:
    using Arrival = std::function<void(std::string code)>;

    Listener(std::string state, Arrival arrived) : state_(std::move(state)), arrived_(std::move(arrived)) {
        server_.Get("/done", [this](const httplib::Request& request, httplib::Response& response) {
            // Any local page or program can call this port, so a request counts only with this
            // sign-in's state and a code. Others get the stranger's page and leave `used_` alone,
            // so the real return still works.
            if (!request.has_param("state") || request.get_param_value("state") != state_ ||
                !request.has_param("code") || request.get_param_value("code").empty()) {
                response.status = 400;
                response.set_content(strangerPage, "text/html; charset=utf-8");
                return;
            }
            response.set_content(donePage, "text/html; charset=utf-8");
            // A page that is reloaded brings the same code again, which is of no use twice.
            if (!used_.exchange(true)) arrived_(request.get_param_value("code"));
        });
        // The system picks the port. Binding comes before the thread starts, so `redirect` is
        // valid as soon as the constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw RequestFailedError("no loopback port is free for the sign-in");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop that came before the listening began would be missed, and the thread would never end.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!server_.is_running() && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
    }

    ~Listener() {
        // `stop` ends the listening that `join` waits for. This must not run inside the arrival
        // callback, where the listener would wait for itself; the callback therefore only posts.
        server_.stop();
        thread_.join();
    }

    std::string redirect() const { return fmt::format("http://127.0.0.1:{}/done", port_); }

private:
    std::string state_;
    Arrival arrived_;
    std::atomic<bool> used_ = false;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

PlayerAccounts::PlayerAccounts(Application& application, HttpClient& http, Log& log, std::string server)
    : application_(application), http_(http), log_(log), server_(std::move(server)) {
    // Needed before `randomText` and `digestOf`. A library that was readied earlier returns 1,
    // which is fine; only a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

// Defined here, where `Listener` is complete, as `unique_ptr` needs in order to delete it.
PlayerAccounts::~PlayerAccounts() = default;

std::string PlayerAccounts::redirectAddress() const {
    return listener_ ? listener_->redirect() : std::string();
}

Task<void> PlayerAccounts::startSignIn(bool signUp) {
    // The checks come before anything changes, so a refused call leaves a sign-in under way as it
    // was.
    if (server_.empty()) throw RequestFailedError("no server is set");
    const std::optional<WebAddress> server = WebAddress::parse(server_);
    if (!server || !server->keepsSecrets()) {
        throw RequestFailedError(fmt::format("a password goes to {} only over https", server_));
    }
    listener_.reset();

    const std::string state = randomText(16);
    // 32 bytes become 43 characters, the shortest verifier that PKCE allows.
    const std::string verifier = randomText(32);
    // The code comes on the listener's thread; all that follows happens on the game's.
    const int attempt = ++attempts_;
    listener_ = std::make_unique<Listener>(state, [this, attempt, verifier](std::string code) {
        application_.post([this, attempt, verifier, code = std::move(code)] {
            // A code from an abandoned sign-in may already be posted when the next one starts: its
            // attempt is 1 while `attempts_` is 2, so it is dropped. The comparison runs on the
            // game's thread and needs no lock.
            if (attempt == attempts_) finish(code, redirectAddress(), verifier);
        });
    });

    // Only the verifier's digest passes through the browser. The verifier itself stays in the
    // callback until the trade.
    std::map<std::string, std::string> query{{"redirect_uri", listener_->redirect()},
                                             {"state", state},
                                             {"code_challenge", digestOf(verifier)},
                                             {"code_challenge_method", "S256"}};
    if (signUp) query["mode"] = "signup";
    application_.openUrl(server_ + "/signin" + queryString(query));
    co_return;
}

void PlayerAccounts::finish(const std::string& code, const std::string& redirect,
                            const std::string& verifier) {
    // The listener has done its work. From here `redirectAddress` is empty, which is why the
    // caller reads the address first and passes it in.
    listener_.reset();
    const nlohmann::json body{{"code", code}, {"code_verifier", verifier}, {"redirect_uri", redirect}};
    // The body holds the code and the verifier, and the answer a token, so the exchange is marked
    // secret.
    http_.send({.method = "POST", .url = server_ + "/v1/token", .body = body.dump(), .secret = true},
               [this](const HttpResponse& response) {
                   try {
                       const std::string token = answers::text(answers::object(response), "token");
                       if (token.empty()) throw RequestFailedError("the server gave an empty token");
                       // Stored before the event is raised, so that its handlers can read it. A
                       // failed trade leaves the earlier token in place.
                       accessToken_ = token;
                       signedIn();
                   } catch (const ServiceError& error) {
                       log_.warning("The sign-in could not be completed: {}", error.what());
                   }
               });
}

}  // namespace cs
