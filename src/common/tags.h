#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/scene/layers.h"

/// The tags by which components find objects and tell colliders apart.
namespace cs::tags {

inline constexpr std::string_view playerCar = "PlayerCar";  ///< The car's own object.
inline constexpr std::string_view player = "Player";        ///< Its collider.
inline constexpr std::string_view music = "MusicVolume";    ///< Has the source that the volume slider sets.
inline constexpr std::string_view menuListener = "MenuListener";  ///< Asks for the menu's playlist.
inline constexpr std::string_view policeDispatcher = "PoliceDispetcher";
inline constexpr std::string_view mainCamera = "MainCamera";
inline constexpr std::string_view finish = "FINISH";
inline constexpr std::string_view carPreview = "CAR";
inline constexpr std::string_view wheelPreview = "WHEELS";
inline constexpr std::string_view rival = "EnemyRacer";  ///< The rival's collider.
inline constexpr std::string_view driftZone = "ENEMY";   ///< Where a rival drifts and scores.
/// The ramming collider of a car that the winter survivals count as a hit. It shares the drift zone's name.
inline constexpr std::string_view rammer = "ENEMY";
inline constexpr std::string_view troll = "ABSOLUTETROLL";  ///< What ends the scripted scene of free roam.
/// The zones of free roam, in the order of `MusicInFullMap`'s sources.
inline constexpr std::array<std::string_view, 8> musicZones{
    "TrainingTrigger", "BeachTrigger",  "ForestTrigger",        "PortTrigger",
    "MountainTrigger", "SakuraTrigger", "AirportDesertTrigger", "React Trigger"};

// In a police chase.
inline constexpr std::string_view policeCar = "PoliceCar";  ///< Both the car's own object and its collider.
inline constexpr std::string_view playerChasing = "PlayerChasing";  ///< The collider that wakes spawners.
inline constexpr std::string_view chaseHealth = "ChaseHealth";

/// A room's shared object, with its chat and player list.
inline constexpr std::string_view multiplayerTab = "MultiplayerTab";

}  // namespace cs::tags

namespace cs::layers {

inline constexpr Layer player{firstGameLayer};
/// Police cars and the triggers of a chase: all that a police car does not back away from.
inline constexpr Layer chase{firstGameLayer + 6};
/// The tall, unseen walls that keep cars on the road. Rays that ask what can be seen leave them out.
inline constexpr Layer barrier{firstGameLayer + 1};
/// Traffic cars, and what brings them, so that switching traffic off takes it all away.
inline constexpr Layer traffic{firstGameLayer + 7};
/// Seen only by the minimap's camera.
inline constexpr Layer minimapOnly{firstGameLayer + 3};
/// Objects that live across scenes, which no cleanup destroys.
inline constexpr Layer noDestroy{firstGameLayer + 4};

/// The layers by the names that scenes and components use for them.
inline constexpr struct {
    std::string_view name;
    Layer layer;
} names[] = {{"Default", defaultLayer}, {"UI", uiLayer},      {"Player", player},
             {"Barrier", barrier},      {"Traffic", traffic}, {"MinimapOnly", minimapOnly},
             {"No Destroy", noDestroy}, {"Chase", chase}};

constexpr std::optional<Layer> named(std::string_view name) {
    for (const auto& entry : names) {
        if (entry.name == name) return entry.layer;
    }
    return std::nullopt;
}

}  // namespace cs::layers
