#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Random tokens and digests, written as the game and its server both write them: in unpadded base64url. The
// library that makes them has to have been readied first (`sodium_init`).

namespace cs {

/// `bytes` random bytes.
std::string randomText(std::size_t bytes);
/// The SHA-256 digest of `text`: a sign-in's challenge of its verifier, and what the server keeps of a token.
std::string digestOf(std::string_view text);

}  // namespace cs
