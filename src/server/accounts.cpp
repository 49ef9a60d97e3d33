/*
 * Keeps players and their tokens in the database, through blocks given to `storage_`. A guest is a
 * player without a password, and its row goes when its last valid token does; an account's row
 * stays. Passwords are hashed and checked outside those blocks, a few at a time. Signing up or in
 * only yields an `Identity`, and a token for it comes from `grantTo`.
 */
#include "server/accounts.h"

#include <fmt/core.h>
#include <sodium.h>

#include "platform/core/parse.h"
#include "platform/core/utf8.h"

namespace cs::server {

namespace {

// Expiry times are stored and compared in these whole seconds.
std::int64_t secondsOf(Time time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

/// Characters that cannot be seen, or that turn the text round them, and so could make a name look like
/// another.
bool isHidden(char32_t code) {
    // In turn: control characters, zero-width characters and direction marks, line separators and
    // direction overrides, invisible operators, the byte order mark, and U+FFFD, which stands in
    // for text that could not be decoded.
    return code < 0x20 || (code >= 0x7f && code <= 0x9f) || (code >= 0x200b && code <= 0x200f) ||
           (code >= 0x2028 && code <= 0x202e) || (code >= 0x2060 && code <= 0x206f) || code == 0xfeff ||
           code == 0xfffd;
}

// In code points, not bytes: "é" takes two bytes and counts as one.
std::size_t lengthOf(std::string_view text) {
    return decodeUtf8(text).size();
}

/// A guest has only its tokens to be known by: once they are gone, so is the guest. Its parameter is the
/// time.
constexpr std::string_view tokenlessGuest =
    "password IS NULL AND NOT EXISTS (SELECT 1 FROM tokens WHERE tokens.player = players.id AND "
    "tokens.expires > ?)";

// Guests do not count, so their names neither block a sign-up nor have to be unique.
bool isTaken(Database& database, const std::string& name) {
    return !database
                .run("SELECT 1 FROM players WHERE name = ? COLLATE NOCASE AND password IS NOT NULL", {name})
                .empty();
}

/// Holds one of a semaphore's places while it lives.
class Turn {
public:
    // Blocks until a place is free. The destructor gives it back even if hashing throws, and a
    // copy would give it back twice, hence no copying.
    explicit Turn(std::counting_semaphore<>& places) : places_(places) { places_.acquire(); }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    ~Turn() { places_.release(); }

private:
    std::counting_semaphore<>& places_;
};

}  // namespace

Accounts::Accounts(Storage& storage, WallClock now, PasswordWork work)
    : storage_(storage), now_(std::move(now)), work_(work) {
    // Those that were left when tokens were only ever deleted.
    storage_.write([&](Database& database) {
        database.run(fmt::format("DELETE FROM players WHERE {}", tokenlessGuest).c_str(),
                     {secondsOf(now_())});
    });
}

std::optional<Mistake> Accounts::mistakeIn(std::string_view name) {
    const std::u32string codes = decodeUtf8(name);
    if (codes.size() < shortestName || codes.size() > longestName) return Mistake::NameLength;
    for (const char32_t code : codes) {
        if (isHidden(code)) return Mistake::NameLetters;
    }
    return std::nullopt;
}

Grant Accounts::addGuest() {
    // Padded to four digits, as in `Guest-0042`. Two guests may get the same name; the id tells
    // them apart.
    const Identity guest{randomHex(8), fmt::format("Guest-{:04}", randombytes_uniform(10'000)), false};
    storage_.write([&](Database& database) {
        database.run("INSERT INTO players (id, name) VALUES (?, ?)", {guest.player, guest.name});
    });
    // A second write, so for a moment the guest has no token. The clean-up in `grantTo` leaves it
    // alone, as it only looks at players with an expired token.
    return grantTo(guest);
}

std::variant<Identity, Mistake> Accounts::signUp(std::string_view name, std::string_view password) {
    const std::string chosen(trimmed(name));
    if (const auto mistake = mistakeIn(chosen)) return *mistake;
    const std::size_t length = lengthOf(password);
    // The minimum counts characters, but the maximum counts bytes, which limits what is hashed:
    // 100 letters of three bytes each are too long.
    if (length < shortestPassword || password.size() > longestPassword) return Mistake::PasswordLength;

    // A name that is taken costs no hash; it is asked again with the insert, for two sign-ups at once.
    bool taken = false;
    storage_.read([&](Database& database) { taken = isTaken(database, chosen); });
    if (taken) return Mistake::NameTaken;
    std::string hash;
    {
        // The inner block gives the place back before the write, so that nobody waits for a hash
        // while this waits for the database.
        const Turn turn(hashing_);
        hash = hashPassword(password, work_);
    }
    const Identity made{randomHex(8), chosen, true};
    storage_.write([&](Database& database) {
        taken = isTaken(database, made.name);
        if (!taken) {
            database.run("INSERT INTO players (id, name, password) VALUES (?, ?, ?)",
                         {made.player, made.name, hash});
        }
    });
    if (taken) return Mistake::NameTaken;
    return made;
}

std::optional<Identity> Accounts::signIn(std::string_view name, std::string_view password) {
    // `signUp` accepts no password this long, so none can match, and no hash is spent on it.
    if (password.size() > longestPassword) return std::nullopt;
    std::vector<Database::Row> rows;
    storage_.read([&](Database& database) {
        rows = database.run(
            "SELECT id, name, password FROM players WHERE name = ? COLLATE NOCASE AND password IS NOT NULL",
            {std::string(trimmed(name))});
    });
    if (rows.empty()) return std::nullopt;
    // Taken only once there is a password to check, and held until the return.
    const Turn turn(hashing_);
    if (!passwordMatches(std::get<std::string>(rows[0][2]), password)) return std::nullopt;
    // The name as it was signed up, not as it was typed: "ANNA" signs in as "Anna".
    return Identity{std::get<std::string>(rows[0][0]), std::get<std::string>(rows[0][1]), true};
}

Grant Accounts::grantTo(const Identity& holder) {
    // Read once, so that all three statements agree on what has expired.
    const Time now = now_();
    Grant grant{holder, randomText(32)};
    storage_.write([&](Database& database) {
        // Guests go before the expired tokens, because it is through those that they are found;
        // the other way round, their rows would stay. The first parameter is for the subquery, the
        // second for `tokenlessGuest`.
        database.run(
            fmt::format("DELETE FROM players WHERE id IN (SELECT player FROM tokens WHERE expires <= ?) "
                        "AND {}",
                        tokenlessGuest)
                .c_str(),
            {secondsOf(now), secondsOf(now)});
        database.run("DELETE FROM tokens WHERE expires <= ?", {secondsOf(now)});
        database.run("INSERT INTO tokens (digest, player, expires) VALUES (?, ?, ?)",
                     {digestOf(grant.token), holder.player, secondsOf(now + tokenLifetime)});
    });
    return grant;
}

std::optional<Identity> Accounts::holderOf(std::string_view token) {
    std::vector<Database::Row> rows;
    storage_.read([&](Database& database) {
        // A token that expires at second 1000 no longer works at 1000, which matches the `<=` that
        // `grantTo` deletes by.
        rows = database.run(
            "SELECT players.id, players.name, players.password IS NOT NULL FROM tokens "
            "JOIN players ON players.id = tokens.player WHERE tokens.digest = ? AND tokens.expires > ?",
            {digestOf(token), secondsOf(now_())});
    });
    if (rows.empty()) return std::nullopt;
    return Identity{std::get<std::string>(rows[0][0]), std::get<std::string>(rows[0][1]),
                    std::get<std::int64_t>(rows[0][2]) != 0};
}

void Accounts::revoke(std::string_view token) {
    storage_.write([&](Database& database) {
        // Looked up before the delete, after which nothing would link the token to its player.
        const std::vector<Database::Row> holders =
            database.run("SELECT player FROM tokens WHERE digest = ?", {digestOf(token)});
        database.run("DELETE FROM tokens WHERE digest = ?", {digestOf(token)});
        // An unknown token is no error: there is nothing to undo.
        if (holders.empty()) return;
        // An account stays, as does a guest that still holds another valid token.
        database.run(fmt::format("DELETE FROM players WHERE id = ? AND {}", tokenlessGuest).c_str(),
                     {std::get<std::string>(holders[0][0]), secondsOf(now_())});
    });
}

}  // namespace cs::server
