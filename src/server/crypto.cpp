/*
 * Wraps libsodium for random text, password hashes and comparisons, turning its status codes into
 * exceptions or a plain yes or no.
 */
#include "server/crypto.h"

#include <stdexcept>
#include <vector>

#include <sodium.h>

namespace cs::server {

void prepareCrypto() {
    // Only a negative result is a failure: a repeated call returns 1.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

PasswordWork PasswordWork::interactive() {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordWork PasswordWork::least() {
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

std::string randomHex(std::size_t bytes) {
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    // `sodium_bin2hex` also writes a closing zero, which needs room and is then dropped: 3 bytes
    // take 7 characters and leave 6.
    std::string text(2 * bytes + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), random.data(), random.size());
    text.pop_back();
    return text;
}

std::string hashPassword(std::string_view password, PasswordWork work) {
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), work.passes, work.memory,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("there is not enough memory to hash a password");
    }
    return hash;
}

bool passwordMatches(const std::string& hash, std::string_view password) {
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

bool sameText(std::string_view a, std::string_view b) {
    // The sizes are compared first because `sodium_memcmp` reads the same number of bytes from
    // both; a difference in length therefore returns early.
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace cs::server
