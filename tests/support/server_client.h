#pragma once

#include <string>

#include <fmt/core.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace cs {

/// A verifier and its S256 challenge, worked out apart from the server.
inline constexpr const char* testVerifier = "the-game-keeps-this-verifier-to-itself-0123456789";
inline constexpr const char* testChallenge = "Cl52xozCrpegIwoqxW51hUQsGhQiqK6_MAHZj7PYegc";
/// Where the game would listen for the end of a sign-in.
inline constexpr const char* testRedirect = "http://127.0.0.1:45678/done";

struct Account {
    std::string player;
    std::string name;
    std::string token;
};

/// Both of a player's programs: the browser that fills in the sign-in form, and the game that trades the code
/// and keeps its saves.
class ServerClient {
public:
    using json = nlohmann::json;

    explicit ServerClient(int port) : http_("127.0.0.1", port) { http_.set_url_encode(false); }

    httplib::Client& http() { return http_; }

    /// Sends the sign-in form as a browser does.
    httplib::Result submit(const std::string& name, const std::string& password, bool signingUp,
                           const std::string& state = "state-1") {
        httplib::Params form{
            {"redirect_uri", testRedirect},           {"state", state}, {"code_challenge", testChallenge},
            {"code_challenge_method", "S256"},        {"name", name},   {"password", password},
            {"mode", signingUp ? "signup" : "signin"}};
        if (signingUp) form.emplace("password_again", password);
        return http_.Post("/signin", form);
    }

    /// The code in the address that a form's answer sends the browser on to, or "".
    static std::string codeFrom(const httplib::Result& answer, const std::string& state = "state-1") {
        if (!answer || answer->status != 303) return "";
        const std::string to = answer->get_header_value("Location");
        const std::string start = std::string(testRedirect) + "?code=";
        const std::string end = "&state=" + state;
        if (!to.starts_with(start) || !to.ends_with(end)) return "";
        return to.substr(start.size(), to.size() - start.size() - end.size());
    }

    httplib::Result trade(const std::string& code, const std::string& verifier = testVerifier,
                          const std::string& redirect = testRedirect) {
        const json body{{"code", code}, {"code_verifier", verifier}, {"redirect_uri", redirect}};
        return http_.Post("/v1/token", body.dump(), "application/json");
    }

    Account signUp(const std::string& name, const std::string& password) {
        return accountFrom(trade(codeFrom(submit(name, password, true))));
    }
    Account signIn(const std::string& name, const std::string& password) {
        return accountFrom(trade(codeFrom(submit(name, password, false))));
    }
    Account guest() { return accountFrom(http_.Post("/v1/guest")); }

    httplib::Result me(const std::string& token) { return http_.Get("/v1/me", bearer(token)); }
    httplib::Result save(const std::string& token, const json& keys) {
        return saveBody(token, json{{"keys", keys}}.dump());
    }
    httplib::Result saveBody(const std::string& token, const std::string& body) {
        return http_.Put("/v1/cloud", bearer(token), body, "application/json");
    }
    httplib::Result load(const std::string& token) { return http_.Get("/v1/cloud", bearer(token)); }
    /// Everything stored for the token's player; null if the server refused.
    json keysOf(const std::string& token) {
        const auto answer = load(token);
        return answer && answer->status == 200 ? json::parse(answer->body).at("keys") : json();
    }
    httplib::Result erase(const std::string& token, const std::string& key) {
        std::string path = "/v1/cloud/";
        for (const unsigned char c : key)
            path += std::isalnum(c) ? std::string(1, char(c)) : fmt::format("%{:02X}", c);
        return http_.Delete(path, bearer(token));
    }

    static httplib::Headers bearer(const std::string& token) {
        return {{"Authorization", "Bearer " + token}};
    }

private:
    static Account accountFrom(const httplib::Result& answer) {
        if (!answer || answer->status != 200) return {};
        const json body = json::parse(answer->body);
        return {body.at("player"), body.at("name"), body.at("token")};
    }

    httplib::Client http_;
};

}  // namespace cs
