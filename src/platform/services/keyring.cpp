/*
 * Keeps credentials in the desktop's secret service through libsecret. Each operation looks an
 * entry up by the schema and its "name" attribute, and hands any `GError` to `report`, which logs
 * it instead of throwing. `openSystemKeyring` probes the service once before it hands the store
 * out.
 */
#include <cstdlib>
#include <memory>

#include <libsecret/secret.h>

#include "platform/core/log.h"
#include "platform/services/credentials.h"

namespace cs {

namespace {

// The schema's name and its attribute are part of how stored secrets are found, so changing either
// loses sight of the existing ones. The attribute list ends at the null name.
const SecretSchema* schema() {
    static const SecretSchema countersteer = {
        "org.countersteer.Credential",
        SECRET_SCHEMA_NONE,
        {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &countersteer;
}

struct ErrorDeleter {
    void operator()(GError* error) const { g_error_free(error); }
};
using Error = std::unique_ptr<GError, ErrorDeleter>;

// `secret_password_free` wipes the text before it frees it, which a plain `g_free` would not.
struct SecretDeleter {
    void operator()(gchar* secret) const { secret_password_free(secret); }
};
using Secret = std::unique_ptr<gchar, SecretDeleter>;

/// The secret service of the desktop session, reached over its message bus.
class SystemKeyring : public CredentialStore {
public:
    explicit SystemKeyring(Log& log) : log_(log) {}

    void put(std::string_view name, std::string_view secret) override {
        // The library wants zero-terminated text, which a `string_view` does not promise, hence
        // the copies.
        const std::string key(name), value(secret), label = "Countersteer " + key;
        GError* raw = nullptr;
        // The attributes are name and value pairs, and the last null ends them. A secret already
        // stored under the same name is replaced.
        secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(), nullptr,
                                   &raw, "name", key.c_str(), nullptr);
        report(Error(raw), "stored");
    }

    std::optional<std::string> get(std::string_view name) override {
        const std::string key(name);
        GError* raw = nullptr;
        const Secret secret(
            secret_password_lookup_sync(schema(), nullptr, &raw, "name", key.c_str(), nullptr));
        report(Error(raw), "read");
        // Null means either no such entry or a failed lookup; the caller sees both as empty, and
        // only the failure is logged.
        if (!secret) return {};
        return std::string(secret.get());
    }

    void erase(std::string_view name) override {
        const std::string key(name);
        GError* raw = nullptr;
        secret_password_clear_sync(schema(), nullptr, &raw, "name", key.c_str(), nullptr);
        report(Error(raw), "deleted");
    }

    /// Whether the service answers at all.
    bool answers() {
        GError* raw = nullptr;
        const Secret ignored(secret_password_lookup_sync(schema(), nullptr, &raw, "name", "", nullptr));
        // Finding nothing sets no error and still counts as an answer. A failure is not logged
        // here.
        return !Error(raw);
    }

private:
    void report(const Error& error, std::string_view what) {
        if (error) log_.error("The keyring has not {} a credential: {}", what, error->message);
    }

    Log& log_;
};

}  // namespace

// Null tells the caller to choose another store.
std::unique_ptr<CredentialStore> openSystemKeyring(Log& log) {
    // Without a session bus, the library would try to start one.
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) return nullptr;
    auto keyring = std::make_unique<SystemKeyring>(log);
    if (!keyring->answers()) return nullptr;
    return keyring;
}

}  // namespace cs
