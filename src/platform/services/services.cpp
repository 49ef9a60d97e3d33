/*
 * Builds a game's online services around one HTTP client and one checked server address, and picks
 * the credential store they come with.
 */
#include "platform/services/services.h"

#include "platform/core/log.h"
#include "platform/services/cloud_storage.h"
#include "platform/services/credentials.h"
#include "platform/services/identity.h"
#include "platform/services/player_accounts.h"
#include "platform/services/web_address.h"

namespace cs {

namespace {

// Null when the caller brings a store, which stays the caller's and must outlive the services. A
// keyring that cannot be opened falls through to the choices below.
std::unique_ptr<CredentialStore> ownCredentials(Log& log, const ServicesSetup& setup,
                                                const std::filesystem::path& dataFolder) {
    if (setup.credentials) return nullptr;
    if (setup.systemKeyring) {
        if (auto keyring = openSystemKeyring(log)) return keyring;
    }
    if (dataFolder.empty()) return std::make_unique<MemoryCredentials>();
    return std::make_unique<SealedFileCredentials>(log, dataFolder);
}

std::string serverIn(Log& log, std::string address) {
    while (address.ends_with('/')) address.pop_back();
    if (address.empty()) return address;
    const std::optional<WebAddress> parsed = WebAddress::parse(address);
    if (!parsed || parsed->target != "/") {
        log.error("The server address '{}' is not of the form https://host:port", address);
        return {};
    }
    return address;
}

}  // namespace

// Members are built in the order of their declaration: the address, store and client must stay
// declared ahead of what uses them.
Services::Services(Application& application, Log& log, const ServicesSetup& setup,
                   const std::filesystem::path& dataFolder)
    : server_(serverIn(log, setup.server)),
      ownCredentials_(ownCredentials(log, setup, dataFolder)),
      credentials_(setup.credentials ? setup.credentials : ownCredentials_.get()),
      http_(std::make_unique<HttpClient>(application, setup.limits)),
      identity_(std::make_unique<PlayerIdentity>(*http_, server_)),
      accounts_(std::make_unique<PlayerAccounts>(application, *http_, log, server_)),
      cloud_(std::make_unique<CloudStorage>(*identity_)) {}

Services::~Services() = default;

}  // namespace cs
