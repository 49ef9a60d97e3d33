#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "server/accounts.h"

namespace cs::server {

/// The one-time codes that carry a sign-in in the browser back to the game, which trades one for a token with
/// the verifier that only it knows. They live in memory: one that a restart loses is only a sign-in to do
/// again.
class SignInCodes {
public:
    static constexpr std::chrono::seconds lifetime{60};

    /// A code for `holder`, bound to the game's challenge and to the address that it goes to.
    std::string issue(const Identity& holder, const std::string& challenge, const std::string& redirect,
                      Time now);
    /// The holder, if `code` was issued less than a minute ago for this redirect and a challenge that
    /// `verifier` answers. A code is good for one try, right or wrong.
    std::optional<Identity> redeem(std::string_view code, std::string_view verifier,
                                   std::string_view redirect, Time now);

private:
    struct Pending {
        Identity holder;
        std::string challenge;
        std::string redirect;
        Time expires;
    };

    std::mutex mutex_;
    std::map<std::string, Pending, std::less<>> pending_;  ///< By the code's digest.
};

/// Whether `verifier` has the form of a PKCE code verifier: 43 to 128 letters, digits and "-._~".
bool isVerifier(std::string_view verifier);
/// The S256 challenge of `verifier`.
std::string challengeOf(std::string_view verifier);

}  // namespace cs::server
