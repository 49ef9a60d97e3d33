#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <semaphore>
#include <string>
#include <string_view>
#include <variant>

#include "server/crypto.h"
#include "server/storage.h"

namespace cs::server {

using Time = std::chrono::system_clock::time_point;
using WallClock = std::function<Time()>;

/// Who holds a token.
struct Identity {
    std::string player;  ///< Made up by the server, and never changed.
    std::string name;
    bool account = false;  ///< A guest has no account, and no name of its own choosing.
};

/// A token, given once; the server keeps only its digest.
struct Grant {
    Identity holder;
    std::string token;
};

/// What keeps a sign-up from going ahead.
enum class Mistake { NameLength, NameLetters, NameTaken, PasswordLength };

/// Guests, accounts and their tokens.
class Accounts {
public:
    static constexpr std::chrono::seconds tokenLifetime = std::chrono::days(30);
    static constexpr int shortestName = 3, longestName = 24;  ///< Characters.
    static constexpr int shortestPassword = 8, longestPassword = 256;

    Accounts(Storage& storage, WallClock now, PasswordWork work);

    Grant addGuest();
    /// Makes an account. The name loses spaces at its ends, and is told from others regardless of case.
    std::variant<Identity, Mistake> signUp(std::string_view name, std::string_view password);
    /// The account, if the name has one and the password is its own.
    std::optional<Identity> signIn(std::string_view name, std::string_view password);

    Grant grantTo(const Identity& holder);
    /// The holder of a token that is known and has not expired.
    std::optional<Identity> holderOf(std::string_view token);
    /// The token stops working.
    void revoke(std::string_view token);

    /// What is wrong with `name` as an account's name, if anything.
    static std::optional<Mistake> mistakeIn(std::string_view name);

private:
    Storage& storage_;
    WallClock now_;
    PasswordWork work_;
    /// Each hash holds its memory while it runs, so only a few run at once.
    std::counting_semaphore<> hashing_{4};
};

}  // namespace cs::server
