/*
 * Issues sign-in codes and trades each for its holder, through one map that a mutex guards. The
 * map is keyed by the code's digest, so the code itself goes only to the caller. Redeeming takes
 * the entry out under the lock and judges it afterwards.
 */
#include "server/codes.h"

#include <algorithm>
#include <cctype>

namespace cs::server {

namespace {

/// Beyond it, a flood of sign-ins that nobody trades in pushes out the oldest.
constexpr std::size_t mostPending = 10'000;

}  // namespace

bool isVerifier(std::string_view verifier) {
    // Taken as `unsigned char` because `std::isalnum` is undefined for negative values.
    const auto unreserved = [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
    };
    return verifier.size() >= 43 && verifier.size() <= 128 &&
           std::all_of(verifier.begin(), verifier.end(), unreserved);
}

std::string challengeOf(std::string_view verifier) {
    return digestOf(verifier);
}

std::string SignInCodes::issue(const Identity& holder, const std::string& challenge,
                               const std::string& redirect, Time now) {
    std::string code = randomText(32);
    const std::lock_guard lock(mutex_);
    // Expired codes go first, so that a live one is pushed out only when 10,000 live ones remain.
    // A code issued at second 100 expires at 160, and is refused from 160 on.
    std::erase_if(pending_, [&](const auto& entry) { return entry.second.expires <= now; });
    if (pending_.size() >= mostPending) {
        pending_.erase(std::min_element(pending_.begin(), pending_.end(), [](const auto& a, const auto& b) {
            return a.second.expires < b.second.expires;
        }));
    }
    pending_[digestOf(code)] = {holder, challenge, redirect, now + lifetime};
    return code;
}

std::optional<Identity> SignInCodes::redeem(std::string_view code, std::string_view verifier,
                                            std::string_view redirect, Time now) {
    Pending pending;
    {
        const std::lock_guard lock(mutex_);
        const auto found = pending_.find(digestOf(code));
        if (found == pending_.end()) return std::nullopt;
        // Taken out before any check, so a wrong verifier or redirect uses the code up too, and of
        // two threads with the same code only one finds it.
        pending = std::move(found->second);
        pending_.erase(found);
    }
    if (now >= pending.expires || pending.redirect != redirect || !isVerifier(verifier) ||
        !sameText(challengeOf(verifier), pending.challenge)) {
        return std::nullopt;
    }
    return pending.holder;
}

}  // namespace cs::server
