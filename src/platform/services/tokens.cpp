/*
 * Makes random tokens and SHA-256 digests as unpadded base64url text.
 */
#include "platform/services/tokens.h"

#include <vector>

#include <sodium.h>

namespace cs {

namespace {

std::string base64url(const unsigned char* bytes, std::size_t length) {
    constexpr int variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
    // The length includes a terminating zero: 32 bytes need 44 characters here and leave 43 once
    // it is cut off.
    std::string text(sodium_base64_ENCODED_LEN(length, variant), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes, length, variant);
    text.resize(text.size() - 1);  // The terminating zero.
    return text;
}

}  // namespace

// The count is of random bytes, not characters: 16 bytes give 22 characters.
std::string randomText(std::size_t bytes) {
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    return base64url(random.data(), random.size());
}

std::string digestOf(std::string_view text) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    return base64url(digest, sizeof digest);
}

}  // namespace cs
