/*
 * Answers the game's HTTP calls on loopback, from guest and account sign-in to cloud keys. Signing
 * in takes two steps: /signin stores a code with its challenge, and /v1/token trades that code for
 * a bearer token, which later calls look up in one map. Handlers run on the server's threads, so
 * they take one mutex before they touch the maps and counters or call the shared lambdas. Tests
 * order faults through public fields, which are read as requests come in.
 */
#include "support/fake_server.h"

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sodium.h>

namespace cs {

namespace {

// Repeats the S256 step of PKCE: SHA-256 of the verifier in URL-safe base64 without padding, to
// compare with the challenge that the game sent earlier.
std::string challengeOf(const std::string& verifier) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(verifier.data()), verifier.size());
    std::string text(sodium_base64_ENCODED_LEN(sizeof digest, sodium_base64_VARIANT_URLSAFE_NO_PADDING),
                     '\0');
    sodium_bin2base64(text.data(), text.size(), digest, sizeof digest,
                      sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    // The encoded length counts the closing null: 32 bytes give 43 characters in 44 places, and a
    // string that kept the null would not equal a 43-character challenge.
    text.resize(text.find('\0'));
    return text;
}

void answer(httplib::Response& response, int status, const nlohmann::json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

void refuse(httplib::Response& response, int status, const std::string& why) {
    answer(response, status, {{"error", why}});
}

}  // namespace

FakeServer::FakeServer() : server_(std::make_unique<httplib::Server>()) {
    if (sodium_init() < 0) throw std::runtime_error("no libsodium");
    httplib::Server& server = *server_;

    // Runs before routing, so a request is counted even if it then gets rubbish or matches no
    // route. The lock ends before the sleep, which lets other requests and count() go on during a
    // delay.
    server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        {
            const std::lock_guard lock(mutex_);
            // Cloud keys share one entry: a DELETE of /v1/cloud/save1 is counted as "DELETE
            // /v1/cloud/KEY".
            const std::string path = request.path.starts_with("/v1/cloud/") ? "/v1/cloud/KEY" : request.path;
            ++counts_[request.method + " " + path];
        }
        if (delayMilliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMilliseconds));
        if (!rubbish) return httplib::Server::HandlerResponse::Unhandled;
        response.status = 200;
        response.set_content("<html>Gateway says hello", "text/html");
        return httplib::Server::HandlerResponse::Handled;
    });

    // The caller must hold the mutex for as long as it uses the result, which points into tokens_
    // and dies with its entry. A missing header, another scheme and an unknown token all give
    // null.
    const auto player = [this](const httplib::Request& request) -> const Player* {
        const std::string header = request.get_header_value("Authorization");
        if (!header.starts_with("Bearer ")) return nullptr;
        const auto found = tokens_.find(header.substr(7));
        return found == tokens_.end() ? nullptr : &found->second;
    };
    const auto issue = [this](httplib::Response& response, const Player& who) {
        const std::string token = "token-" + std::to_string(tokens_.size() + 1) + "-" + who.id;
        tokens_[token] = who;
        answer(response, 200,
               {{"player", who.id}, {"name", who.name}, {"token", token}, {"expires_in", 3600}});
    };

    server.Get("/version", [this](const httplib::Request&, httplib::Response& response) {
        response.set_content(version, "text/plain");
    });
    server.Post("/v1/guest", [this, issue](const httplib::Request&, httplib::Response& response) {
        const std::lock_guard lock(mutex_);
        issue(response, {"guest-" + std::to_string(++guests_), "Guest", true});
    });
    server.Get("/signin", [this](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex_);
        if (request.get_param_value("code_challenge_method") != "S256")
            return refuse(response, 400, "no PKCE");
        const std::string code = "code-" + std::to_string(codes_.size() + 1);
        const std::string redirect = request.get_param_value("redirect_uri");
        codes_[code] = {request.get_param_value("code_challenge"), redirect};
        response.set_redirect(redirect + "?code=" + code + "&state=" + request.get_param_value("state"));
    });
    server.Post("/v1/token", [this, issue](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex_);
        const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
        if (!body.is_object()) return refuse(response, 400, "not JSON");
        const auto found = codes_.find(body.value("code", ""));
        if (found == codes_.end()) return refuse(response, 400, "unknown code");
        // Copied, because the erase below destroys the entry. The code goes before the check, so
        // it works once: after a wrong verifier, a second try gets "unknown code".
        const auto [challenge, redirect] = found->second;
        codes_.erase(found);
        if (challengeOf(body.value("code_verifier", "")) != challenge ||
            body.value("redirect_uri", "") != redirect) {
            return refuse(response, 400, "the verifier or the redirect does not match");
        }
        issue(response, {accountId, accountName, false});
    });
    server.Get("/v1/me", [this, player](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex_);
        const Player* who = player(request);
        if (!who) return refuse(response, 401, "unknown token");
        answer(response, 200, {{"player", who->id}, {"name", who->name}});
    });
    server.Post("/v1/signout", [this, player](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex_);
        if (!player(request)) return refuse(response, 401, "unknown token");
        tokens_.erase(request.get_header_value("Authorization").substr(7));
        answer(response, 200, nlohmann::json::object());
    });

    // Writes the refusal itself, so a handler that gets false must leave the response as it is.
    const auto account = [player](const httplib::Request& request, httplib::Response& response) {
        const Player* who = player(request);
        if (!who) return refuse(response, 401, "unknown token"), false;
        if (who->guest) return refuse(response, 403, "guests have no cloud"), false;
        return true;
    };
    server.Get("/v1/cloud", [this, account](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex_);
        if (account(request, response)) answer(response, 200, {{"keys", cloud_}});
    });
    server.Put("/v1/cloud", [this, account](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex_);
        if (!account(request, response)) return;
        // Counts just the PUTs of a signed-in account. With failingPut at 2 the first can be
        // stored, the second gets 500 and stores nothing, and the third can go through again; 0
        // never matches, as the count starts at 1.
        if (++puts_ == failingPut) return refuse(response, 500, "the disk is full");
        const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
        if (!body.is_object() || !body.contains("keys") || !body["keys"].is_object()) {
            return refuse(response, 400, "no keys");
        }
        if (body["keys"].size() > 10) return refuse(response, 413, "more than 10 keys");
        // Merges into the cloud: keys that the body leaves out keep their text.
        for (const auto& [key, text] : body["keys"].items()) cloud_[key] = text.get<std::string>();
        answer(response, 200, nlohmann::json::object());
    });
    server.Delete(R"(/v1/cloud/(.+))",
                  [this, account](const httplib::Request& request, httplib::Response& response) {
                      const std::lock_guard lock(mutex_);
                      if (!account(request, response)) return;
                      cloud_.erase(request.matches[1]);
                      answer(response, 200, nlohmann::json::object());
                  });

    // Bound here and not in the thread, so that port_ is set before the constructor returns and
    // address() can be used at once.
    port_ = server.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();  // Or a stop would come too early.
}

FakeServer::~FakeServer() {
    // Stopping makes the listening call return; without it the join would not end.
    server_->stop();
    thread_.join();
}

std::string FakeServer::address() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

FakeServer::Keys FakeServer::cloud() {
    const std::lock_guard lock(mutex_);
    return cloud_;
}

void FakeServer::setCloud(Keys keys) {
    const std::lock_guard lock(mutex_);
    cloud_ = std::move(keys);
}

int FakeServer::count(const std::string& request) {
    const std::lock_guard lock(mutex_);
    return counts_[request];
}

int FakeServer::signInThroughBrowser(const std::string& signInAddress) {
    // The client wants host and path apart, so this cuts the server's own address off the front;
    // signInAddress must begin with it.
    const std::string page = signInAddress.substr(address().size());
    httplib::Client toServer(address());
    const httplib::Result signIn = toServer.Get(page);
    // The client does not follow redirects by itself, so the 302 is seen here.
    if (!signIn || signIn->status != 302) return signIn ? signIn->status : 0;

    const std::string back = signIn->get_header_value("Location");
    const std::size_t path = back.find('/', std::string("http://").size());
    httplib::Client toGame(back.substr(0, path));
    const httplib::Result done = toGame.Get(back.substr(path));
    return done ? done->status : 0;
}

}  // namespace cs
