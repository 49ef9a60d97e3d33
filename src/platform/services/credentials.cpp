/*
 * Keeps named secrets in a map, either in memory alone or mirrored to an encrypted file. The
 * sealed store reads its file once, in the constructor, and answers `get` from the map; a `put`,
 * or an `erase` that finds its name, rewrites the whole file. That file holds a nonce followed by
 * the sealed JSON object of names and secrets, and the key has a file of its own. A failed write
 * is logged rather than thrown, and the map keeps the change until the game ends.
 */
#include "platform/services/credentials.h"

#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/log.h"

namespace cs {

namespace {

constexpr const char* sealedName = "credentials.sealed";
constexpr const char* keyName = "credentials.key";

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    return (std::ostringstream() << in.rdbuf()).str();
}

/// Writes `contents` whole, readable by the owner alone from the first byte on.
void writePrivately(const std::filesystem::path& file, std::string_view contents) {
    // Writing goes to a neighbouring file, so a failure part way leaves the old contents in place.
    const std::filesystem::path fresh = file.string() + ".new";
    // The mode given here applies only when the file is created; `fchmod` covers a `.new` file
    // left behind by an earlier run.
    const int descriptor = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), fresh.string());
    ::fchmod(descriptor, 0600);
    std::size_t written = 0;
    // `write` may take fewer bytes than it was offered, so the loop goes on from where it stopped.
    while (written < contents.size()) {
        const ssize_t now = ::write(descriptor, contents.data() + written, contents.size() - written);
        if (now < 0) {
            // Saved first, because `close` may overwrite `errno`.
            const int fault = errno;
            ::close(descriptor);
            throw std::system_error(fault, std::generic_category(), fresh.string());
        }
        written += static_cast<std::size_t>(now);
    }
    ::fsync(descriptor);
    ::close(descriptor);
    std::filesystem::rename(fresh, file);
}

}  // namespace

void MemoryCredentials::put(std::string_view name, std::string_view secret) {
    secrets_.insert_or_assign(std::string(name), std::string(secret));
}

std::optional<std::string> MemoryCredentials::get(std::string_view name) {
    const auto found = secrets_.find(name);
    if (found == secrets_.end()) return {};
    return found->second;
}

void MemoryCredentials::erase(std::string_view name) {
    if (const auto found = secrets_.find(name); found != secrets_.end()) secrets_.erase(found);
}

SealedFileCredentials::SealedFileCredentials(Log& log, std::filesystem::path folder)
    : log_(log), folder_(std::move(folder)) {
    // A result of 1 means that the library was already started, so only negative values are
    // failures.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    load();
}

void SealedFileCredentials::put(std::string_view name, std::string_view secret) {
    secrets_.insert_or_assign(std::string(name), std::string(secret));
    write();
}

std::optional<std::string> SealedFileCredentials::get(std::string_view name) {
    const auto found = secrets_.find(name);
    if (found == secrets_.end()) return {};
    return found->second;
}

void SealedFileCredentials::erase(std::string_view name) {
    const auto found = secrets_.find(name);
    if (found == secrets_.end()) return;
    secrets_.erase(found);
    write();
}

std::string SealedFileCredentials::key() {
    const std::filesystem::path file = folder_ / keyName;
    // A key of the wrong length is replaced like a missing one. Nothing sealed under the old key
    // opens after that, but `write` seals the whole map afresh.
    if (std::optional<std::string> kept = readFile(file); kept && kept->size() == crypto_secretbox_KEYBYTES) {
        return *kept;
    }
    std::string made(crypto_secretbox_KEYBYTES, '\0');
    crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(made.data()));
    writePrivately(file, made);
    return made;
}

void SealedFileCredentials::load() {
    const std::optional<std::string> sealed = readFile(folder_ / sealedName);
    // No file is the normal state before the first `put`, so it passes without a warning.
    if (!sealed) return;
    // Read directly rather than through `key()`, which would create a key file where there is
    // none.
    const std::optional<std::string> kept = readFile(folder_ / keyName);
    const std::size_t overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // The nonce takes 24 bytes and the authentication tag 16, so a file of 100 bytes opens to 60
    // bytes of JSON.
    std::string opened(sealed->size() > overhead ? sealed->size() - overhead : 0, '\0');
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed->data());
    // The size checks come first, so decryption never reads past a short key or file. It fails if
    // the key is a different one or any sealed byte has changed.
    const bool readable =
        kept && kept->size() == crypto_secretbox_KEYBYTES && sealed->size() >= overhead &&
        crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(opened.data()),
                                   nonce + crypto_secretbox_NONCEBYTES,
                                   sealed->size() - crypto_secretbox_NONCEBYTES, nonce,
                                   reinterpret_cast<const unsigned char*>(kept->data())) == 0;
    // An unreadable file becomes a null value, so failed decryption and malformed JSON both end in
    // the check below.
    const nlohmann::json secrets =
        readable ? nlohmann::json::parse(opened, nullptr, false) : nlohmann::json();
    if (!secrets.is_object()) {
        // Nothing in it can be trusted; the player signs in again.
        log_.warning("The stored credentials cannot be read, and are forgotten");
        return;
    }
    for (const auto& [name, secret] : secrets.items()) {
        if (secret.is_string()) secrets_.emplace(name, secret.get<std::string>());
    }
}

void SealedFileCredentials::write() {
    try {
        std::filesystem::create_directories(folder_);
        // Comes after the folder is created, since this may have to write a new key file there.
        const std::string key = this->key();
        const std::string plain = nlohmann::json(secrets_).dump();
        std::string sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
        auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
        // The key is reused from one write to the next, so each write needs a fresh nonce:
        // repeating one would expose relations between the texts. It is not secret and is stored
        // in front.
        randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
        crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                              reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), nonce,
                              reinterpret_cast<const unsigned char*>(key.data()));
        sodium_memzero(const_cast<char*>(plain.data()), plain.size());
        writePrivately(folder_ / sealedName, sealed);
    } catch (const std::exception& error) {
        log_.error("The credentials could not be stored: {}", error.what());
    }
}

}  // namespace cs
