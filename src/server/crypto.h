#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The random tokens and the digests are the game's own, so that both ends write them alike.
#include "platform/services/tokens.h"

namespace cs::server {

/// What a password hash costs. A stored hash names its own, so the cost can change at any time.
struct PasswordWork {
    unsigned long long passes;
    std::size_t memory;  ///< Bytes.

    /// What a sign-in can wait for: 64 MiB, about a tenth of a second.
    static PasswordWork interactive();
    /// The least there is, for tests that sign up a crowd.
    static PasswordWork least();
};

/// Readies the library. Any thread may call it, any number of times.
void prepareCrypto();

/// `bytes` random bytes, in hexadecimal.
std::string randomHex(std::size_t bytes);
/// An Argon2id hash, salted, with its cost written into it.
std::string hashPassword(std::string_view password, PasswordWork work);
bool passwordMatches(const std::string& hash, std::string_view password);
/// Compares in a time that does not tell where two texts of the same length differ.
bool sameText(std::string_view a, std::string_view b);

}  // namespace cs::server
