/*
 * Gathers the drivers' tags on this peer once a second, reduces them to a fixed number of rows
 * with `playerRows`, and writes those into the labels and pictures.
 */
#include "multiplayer/room/player_list.h"

#include <set>

#include "multiplayer/room/car_tags.h"
#include "platform/scene/scene.h"

namespace cs {

PlayerRows playerRows(std::span<const TagReading> tags, std::size_t rows) {
    PlayerRows list;
    std::set<std::string> seen;
    for (const TagReading& tag : tags) {
        // Tested before counting, so `walked` leaves out the tag that found the rows full. Ann,
        // Bob, Ann into four rows gives Ann, Bob and two "-" rows with 3 walked; into two rows, 2
        // walked.
        if (list.rows.size() >= rows) break;
        ++list.walked;
        if (!seen.insert(tag.name).second) continue;
        list.rows.push_back({tag.name, std::to_string(tag.ping) + " ms", tag.avatar});
    }
    list.rows.resize(rows, {"-", "", std::nullopt});
    return list;
}

void PlayerListManager::Initialize() {
    // Found first, because `GetRoomName` reads the session's name from it.
    RRunner = scene().find<net::NetRunner>();
    GetRoomName();
    Repeat();
    log().info("Ты инициализирован!");
}

void PlayerListManager::GetRoomName() {
    const std::string name = RRunner->sessionName();
    if (!name.empty() && roomNameText) roomNameText->setText(name);
}

void PlayerListManager::Repeat() {
    log().info("Рефреш назначен");
    UpdatePlayerData();
    // Cancels the earlier timer, so that calling this again does not leave two running.
    cancel("UpdateUI");
    every("UpdateUI", 1, 1, [this] { UpdateUI(); });
}

void PlayerListManager::UpdatePlayerData() {
    std::vector<TagReading> tags;
    std::vector<std::string_view> cars;
    for (const Ref<NicknameForMultiplayer>& tag : scene().findAll<NicknameForMultiplayer>()) {
        // One that has yet to reach the network has nothing to read.
        if (!tag->isNetworked()) continue;
        tags.emplace_back(TagReading{tag->Nickname.get().str(), tag->Ping, tag->AvatarSelected});
        // Filled in step with `tags`, so one index serves both in the log below.
        cars.push_back(tag->object().name);
    }

    // The name labels set the number of rows; the ping labels and pictures are indexed by the same
    // row and must be at least as many.
    const auto [rows, walked] = playerRows(tags, playerNameText.size());
    for (std::size_t j = 0; j < walked; ++j)
        log().info("[{}] Игрок: {}, Пинг: {}, Объект: {}", j, tags[j].name, tags[j].ping, cars[j]);
    for (int row = 0; row < std::ssize(rows); ++row) {
        const PlayerRow& shown = rows[row];
        playerNameText[row]->setText(shown.name);
        playerPingText[row]->setText(shown.ping);
        // An avatar number outside the pictures shows as nobody's.
        const bool known = shown.avatar && *shown.avatar >= 0 && *shown.avatar < _sprites.count();
        playerAvatars[row]->sprite = known ? _sprites[*shown.avatar] : _empty_sprite;
    }
}

}  // namespace cs
