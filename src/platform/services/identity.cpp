/*
 * Signs the player in to the game's server and keeps the resulting token and player details. Both
 * ways of signing in build a request and pass it to `adopt`, which sends it and stores the answer.
 * The token in `session_` then goes out with each request that `authorised` makes.
 */
#include "platform/services/identity.h"

#include <fmt/format.h>

#include "platform/services/answers.h"

namespace cs {

namespace {

/// The player's id, which the server may give as a number or as text.
std::string playerIdIn(const nlohmann::json& answer) {
    // A number is turned into text, so 42 and "42" give the same id.
    const auto found = answer.find("player");
    if (found != answer.end() && found->is_number_integer()) return std::to_string(found->get<long long>());
    std::string id = answers::text(answer, "player");
    if (id.empty()) throw RequestFailedError("the server's answer has an empty player id");
    return id;
}

// Unlike the id, a missing name is no error: it comes back empty, and so does one that is not
// text.
std::string nameIn(const nlohmann::json& answer) {
    const auto found = answer.find("name");
    return found != answer.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

Task<void> PlayerIdentity::initialize() {
    initialized_ = true;
    co_return;
}

void PlayerIdentity::needServer() const {
    if (server_.empty()) throw RequestFailedError("no server is set");
}

// This checks nothing itself: callers make sure of the server and the sign-in first, or the
// address is a bare path and the bearer is empty.
HttpRequest PlayerIdentity::authorised(std::string method, const std::string& path, std::string body) const {
    return {.method = std::move(method), .url = server_ + path, .body = std::move(body), .bearer = session_};
}

Task<void> PlayerIdentity::adopt(HttpRequest request) {
    needServer();
    // Read before the request is moved into `fetch`. A request with a bearer resumes a known
    // token, which is kept; one without is answered with a new token.
    const bool carriesItsToken = !request.bearer.empty();
    const std::string offered = request.bearer;
    const HttpResponse response = co_await http_.fetch(std::move(request));
    const nlohmann::json answer = answers::object(response);
    PlayerInfo info{playerIdIn(answer), nameIn(answer)};
    session_ = carriesItsToken ? offered : answers::text(answer, "token");
    if (session_.empty()) throw RequestFailedError("the server gave an empty token");
    info_ = std::move(info);
}

Task<void> PlayerIdentity::signInAnonymously() {
    if (!guestSession_.empty()) {
        // Only refused credentials lead on to a new guest. A `RequestFailedError` leaves here with
        // `guestSession_` intact, so a server that is down does not cost the player their guest.
        try {
            // Made outside the co_await: g++ 12 mishandles temporaries that are made inside one.
            HttpRequest resume{.url = server_ + "/v1/me", .bearer = guestSession_};
            co_await adopt(std::move(resume));
            co_return;
        } catch (const AuthenticationError&) {
            guestSession_.clear();  // It has expired: a new guest it is.
        }
    }
    HttpRequest guest{.method = "POST", .url = server_ + "/v1/guest", .secret = true};
    co_await adopt(std::move(guest));
    guestSession_ = session_;
}

Task<void> PlayerIdentity::signInWithAccessToken(std::string accessToken) {
    if (accessToken.empty()) throw AuthenticationError("the access token is empty");
    HttpRequest me{.url = server_ + "/v1/me", .bearer = std::move(accessToken)};
    co_await adopt(std::move(me));
}

void PlayerIdentity::signOut(bool clearCredentials) {
    if (clearCredentials && !session_.empty()) {
        // Whether the server hears of it or not, the token is forgotten here.
        http_.send(authorised("POST", "/v1/signout"), [](const HttpResponse&) {});
        // A player account's sign-out leaves the stored guest alone, since the tokens differ.
        if (session_ == guestSession_) guestSession_.clear();
    }
    session_.clear();
    info_ = {};
}

Task<std::string> PlayerIdentity::fetchPlayerName(bool generateIfMissing) {
    needServer();
    if (!isSignedIn()) throw AuthenticationError("nobody is signed in");
    HttpRequest me = authorised("GET", "/v1/me");
    const HttpResponse response = co_await http_.fetch(std::move(me));
    const nlohmann::json answer = answers::object(response);
    std::string name = nameIn(answer);
    // The id "123456789" gives "Player123456", and a short one such as "42" gives "Player42". The
    // made-up name is kept here but not sent to the server.
    if (name.empty() && generateIfMissing) name = fmt::format("Player{}", info_.id.substr(0, 6));
    info_.name = name;
    co_return name;
}

}  // namespace cs
