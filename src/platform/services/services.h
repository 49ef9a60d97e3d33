#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/services/http_client.h"

namespace cs {

class Application;
class CloudStorage;
class CredentialStore;
class Log;
class PlayerAccounts;
class PlayerIdentity;

/// How a game reaches its server, and where it keeps its secrets.
struct ServicesSetup {
    /// The server's address, such as "https://example.org:7600". Empty: the setting `server.address`.
    std::string server;
    /// Null: the system keyring if `systemKeyring` and one runs, else a sealed file in the data folder, or
    /// memory when there is no data folder. Tests pass their own, and never reach the real keyring.
    CredentialStore* credentials = nullptr;
    bool systemKeyring = false;
    HttpLimits limits;
};

/// The online services of one game.
class Services {
public:
    Services(Application& application, Log& log, const ServicesSetup& setup,
             const std::filesystem::path& dataFolder);
    ~Services();

    /// With no path and no slash at the end; empty when there is no server.
    const std::string& server() const { return server_; }
    HttpClient& http() { return *http_; }
    CredentialStore& credentials() { return *credentials_; }
    PlayerIdentity& identity() { return *identity_; }
    PlayerAccounts& accounts() { return *accounts_; }
    CloudStorage& cloud() { return *cloud_; }

private:
    std::string server_;
    std::unique_ptr<CredentialStore> ownCredentials_;
    CredentialStore* credentials_;
    // The services below send through the client, which waits for what it has under way when it goes.
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<PlayerIdentity> identity_;
    std::unique_ptr<PlayerAccounts> accounts_;
    std::unique_ptr<CloudStorage> cloud_;
};

}  // namespace cs
