/*
 * Keeps each player's keys and values as rows of one table, reached through callbacks handed to
 * the storage. Limits that need no database are tested before a write begins. The limit on a
 * player's total is tested inside the write, where the callback throws a `Refusal`.
 */
#include "server/cloud.h"

#include <algorithm>

#include <fmt/core.h>

#include "server/refusal.h"

namespace cs::server {

namespace {

constexpr int badRequest = 400;
constexpr int tooLarge = 413;

}  // namespace

void CloudSaves::checkKey(const std::string& key) {
    if (key.size() > keyBytes)
        throw Refusal(tooLarge, fmt::format("a key is longer than {} bytes", keyBytes));
    // Leaves out control characters, DEL and every byte of a multi-byte UTF-8 character, whether
    // `char` is signed or not.
    const auto printable = [](char c) { return c >= ' ' && c <= '~'; };
    if (key.empty() || !std::all_of(key.begin(), key.end(), printable)) {
        throw Refusal(badRequest, "a key has to be printable ASCII");
    }
}

CloudSaves::Keys CloudSaves::load(const std::string& player) {
    Keys keys;
    storage_.read([&](Database& database) {
        for (const Database::Row& row :
             database.run("SELECT key, value FROM cloud WHERE player = ?", {player}))
            keys.emplace(std::get<std::string>(row[0]), std::get<std::string>(row[1]));
    });
    return keys;
}

void CloudSaves::save(const std::string& player, const Keys& batch) {
    if (batch.size() > keysInBatch) {
        throw Refusal(tooLarge, fmt::format("a batch holds at most {} keys", keysInBatch));
    }
    for (const auto& [key, value] : batch) {
        checkKey(key);
        if (value.size() > valueBytes) {
            throw Refusal(tooLarge, fmt::format("a value is longer than {} bytes", valueBytes));
        }
    }
    storage_.write([&](Database& database) {
        for (const auto& [key, value] : batch)
            database.run("REPLACE INTO cloud (player, key, value) VALUES (?, ?, ?)", {player, key, value});
        // Counted after the writes, so that a replaced key counts once: with 512 held, 10 can be
        // overwritten, but 510 held and 3 new make 513 and throw. Writing none of the batch then
        // rests on `write` undoing the rows.
        const auto held = std::get<std::int64_t>(
            database.run("SELECT COUNT(*) FROM cloud WHERE player = ?", {player}).at(0).at(0));
        if (held > static_cast<std::int64_t>(keysOfPlayer)) {
            throw Refusal(tooLarge, fmt::format("a player holds at most {} keys", keysOfPlayer));
        }
    });
}

void CloudSaves::erase(const std::string& player, const std::string& key) {
    storage_.write([&](Database& database) {
        // A key that the player does not hold matches no row, which is no error here.
        database.run("DELETE FROM cloud WHERE player = ? AND key = ?", {player, key});
    });
}

}  // namespace cs::server
