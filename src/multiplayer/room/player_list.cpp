#include "multiplayer/room/player_list.h"

#include <set>

#include "multiplayer/room/car_tags.h"
#include "platform/scene/scene.h"

namespace cs {

std::vector<PlayerRow> playerRows(std::span<const TagReading> tags, std::size_t rows) {
    std::vector<PlayerRow> filled;
    std::set<std::string> seen;
    for (const TagReading& tag : tags) {
        if (filled.size() >= rows) break;
        if (!seen.insert(tag.name).second) continue;
        filled.push_back({tag.name, std::to_string(tag.ping) + " ms", tag.avatar});
    }
    filled.resize(rows, {"-", "", std::nullopt});
    return filled;
}

void PlayerListManager::Initialize() {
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
    cancel("UpdateUI");
    every("UpdateUI", 1, 1, [this] { UpdateUI(); });
}

void PlayerListManager::UpdatePlayerData() {
    std::vector<TagReading> tags;
    const auto found = scene().findAll<NicknameForMultiplayer>();
    for (int j = 0; j < found.count(); ++j) {
        const NicknameForMultiplayer& tag = *found[j];
        if (!tag.isNetworked()) continue;
        const TagReading& reading =
            tags.emplace_back(TagReading{tag.Nickname.get().str(), tag.Ping, tag.AvatarSelected});
        log().info("[{}] Игрок: {}, Пинг: {}, Объект: {}", j, reading.name, reading.ping, tag.object().name);
    }

    const std::vector<PlayerRow> rows = playerRows(tags, playerNameText.size());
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
