#pragma once

#include "platform/net/net_behaviour.h"
#include "platform/net/runner.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace cs {

/// What one row of the player list shows.
struct PlayerRow {
    std::string name;           ///< "-" for a row with nobody in it.
    std::string ping;           ///< "37 ms"; empty for nobody.
    std::optional<int> avatar;  ///< Nothing for nobody.

    friend bool operator==(const PlayerRow&, const PlayerRow&) = default;
};

/// A driver's tag as the list reads it.
struct TagReading {
    std::string name;
    int ping;
    int avatar;
};

/// What the player list makes of the drivers' tags.
struct PlayerRows {
    std::vector<PlayerRow> rows;
    std::size_t walked = 0;  ///< Tags looked at, from the first: the walk stops once the rows are full.
};

/// One row for each name, in the order found, and "-" rows after them up to `rows`. Drivers of the same name
/// share the first one's row.
PlayerRows playerRows(std::span<const TagReading> tags, std::size_t rows);

/// The player list on the room's shared object: every second, a row for each driver's tag on this peer.
class PlayerListManager : public net::NetBehaviour {
public:
    Ref<Text> roomNameText;
    List<Ref<Text>> playerPingText;
    List<Ref<Text>> playerNameText;  ///< As many as there are rows.
    List<Ref<Image>> playerAvatars;
    List<Sprite> _sprites;  ///< By avatar number.
    Sprite _empty_sprite;
    Ref<net::NetRunner> RRunner;

    void Initialize();
    void GetRoomName();
    void Repeat();
    void UpdatePlayerData();
    void UpdateUI() { UpdatePlayerData(); }

    void spawned() override { Initialize(); }
};

}  // namespace cs
