#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cs::net {

/// The kit's settings for a whole game, from `[net]` of the settings. The region picker changes the fixed
/// region while the game runs; nothing writes them back.
struct AppSettings {
    std::string appId = "countersteer";
    /// Only runners of the same app id and version meet.
    std::string appVersion = "1.3.6";
    /// "us", "eu" or "asia"; empty lets the kit pick the region that answers fastest.
    std::string fixedRegion;
    /// Whether the kit may measure the regions to pick one; without it an empty region means the first.
    bool useNameServer = true;
};

/// Every peer owns what it spawns, and the one who has been in the session longest is its master client.
enum class GameMode { Shared };
enum class Topology { Shared };
/// The default lobby, or one that the game names.
enum class LobbyKind { Default, Custom };

/// Why a runner stopped, or why it could not start.
enum class ShutdownReason {
    Ok,
    Error,
    IncompatibleVersion,
    GameClosed,
    GameIsFull,
    ConnectionRefused,
    ConnectionTimeout,
    ConnectionLost,
    OperationCanceled,
    InvalidArguments,
    TooManyRequests,
};

/// "Ok", "GameIsFull", ...
std::string_view nameOf(ShutdownReason reason);

/// A session as a lobby lists it.
struct SessionInfo {
    std::string name;
    std::string region;
    int playerCount = 0;
    int maxPlayers = 0;
    bool visible = true;
    bool open = true;

    friend bool operator==(const SessionInfo&, const SessionInfo&) = default;
};

struct RegionInfo {
    std::string code;
    int pingMs = 0;  ///< Round trip, whole milliseconds.
};

struct StartArgs {
    GameMode mode = GameMode::Shared;
    /// The session to join, or to create when there is none of that name.
    std::string sessionName;
    int playerCount = 0;  ///< 0: `defaultPlayerCount`.
    /// Replaces the global settings for this start.
    std::optional<AppSettings> customAppSettings;
    bool visible = true;  ///< Listed in its lobby.
    bool open = true;     ///< Others may join.
};

constexpr int defaultPlayerCount = 8;

struct StartResult {
    bool ok = false;
    ShutdownReason reason = ShutdownReason::Error;
};

struct LobbyResult {
    bool ok = false;
    ShutdownReason reason = ShutdownReason::Error;
};

enum class SpawnFlags : std::uint32_t {
    None = 0,
    /// Lives on when its owner leaves: its state authority passes to the next master client.
    MasterObject = 1,
};

constexpr SpawnFlags operator|(SpawnFlags a, SpawnFlags b) {
    return SpawnFlags(std::uint32_t(a) | std::uint32_t(b));
}
constexpr bool has(SpawnFlags flags, SpawnFlags flag) {
    return (std::uint32_t(flags) & std::uint32_t(flag)) != 0;
}

}  // namespace cs::net
