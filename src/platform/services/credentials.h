#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace cs {

class Log;

/// Short secrets, such as tokens, kept by name away from the saved game.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    virtual void put(std::string_view name, std::string_view secret) = 0;
    virtual std::optional<std::string> get(std::string_view name) = 0;
    bool has(std::string_view name) { return get(name).has_value(); }
    virtual void erase(std::string_view name) = 0;
};

/// Forgets everything when the game ends: for a game with no data folder, and for tests.
class MemoryCredentials : public CredentialStore {
public:
    void put(std::string_view name, std::string_view secret) override;
    std::optional<std::string> get(std::string_view name) override;
    void erase(std::string_view name) override;

private:
    std::map<std::string, std::string, std::less<>> secrets_;
};

/// A sealed file in the data folder that only its owner may read, for where no keyring runs.
///
/// The key lies beside it, under the same permissions, which are what keep other users out. The seal keeps
/// the secrets from being read in passing, by whoever greps or copies the folder.
class SealedFileCredentials : public CredentialStore {
public:
    SealedFileCredentials(Log& log, std::filesystem::path folder);

    void put(std::string_view name, std::string_view secret) override;
    std::optional<std::string> get(std::string_view name) override;
    void erase(std::string_view name) override;

private:
    std::string key();
    void load();
    void write();

    Log& log_;
    std::filesystem::path folder_;
    std::map<std::string, std::string, std::less<>> secrets_;
};

/// The desktop's keyring, or null when none answers.
std::unique_ptr<CredentialStore> openSystemKeyring(Log& log);

}  // namespace cs
