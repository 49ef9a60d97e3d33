#pragma once

#include <string>

#include "platform/scene/task.h"
#include "platform/services/http_client.h"

namespace cs {

/// Who the identity service says the player is.
struct PlayerInfo {
    std::string id;  ///< Empty while nobody is signed in.
    std::string name;
};

/// The player identity service: a guest, or a player account, signed in to the game's server.
///
/// Its tasks throw `AuthenticationError` when the server refuses the credentials and `RequestFailedError`
/// when it cannot be asked or answers nonsense (`service_errors.h`).
class PlayerIdentity {
public:
    /// `server` is the server's address, with no path; empty when there is none.
    PlayerIdentity(HttpClient& http, std::string server) : http_(http), server_(std::move(server)) {}

    /// Readies the service. Asking again does no harm.
    Task<void> initialize();
    Task<void> signInAnonymously();
    Task<void> signInWithAccessToken(std::string accessToken);
    /// Ends the live sign-in. Cleared credentials are no use again: a guest's is forgotten, and the server is
    /// told to forget the token.
    void signOut(bool clearCredentials);
    bool isSignedIn() const { return !session_.empty(); }
    const std::string& playerId() const { return info_.id; }
    const PlayerInfo& playerInfo() const { return info_; }
    /// Asks the server for the player's name. A player without one gets a made-up one if `generateIfMissing`.
    Task<std::string> fetchPlayerName(bool generateIfMissing);

    /// A request with the live sign-in's token, to `path` of the server.
    HttpRequest authorised(std::string method, const std::string& path, std::string body = {}) const;
    HttpClient& http() const { return http_; }
    const std::string& server() const { return server_; }
    /// Throws `RequestFailedError` if there is no server to ask.
    void needServer() const;

private:
    Task<void> adopt(HttpRequest request);

    HttpClient& http_;
    std::string server_;
    bool initialized_ = false;
    std::string session_;  ///< The live sign-in's token.
    std::string
        guestSession_;  ///< Kept through a sign-out that keeps credentials, to come back as the same guest.
    PlayerInfo info_;
};

}  // namespace cs
