#pragma once

#include "content/world/world_data.h"
#include "scenes/cars/police_car.h"

namespace cs {

/// A chase on the island, as `data/chase.toml` lays it out.
struct ChaseData {
    /// Brings a car out at `from` while the player drives through `volume`.
    struct Spawner {
        Pose volume;  ///< On the ground.
        Vec2 size;
        Pose from;
    };
    struct RoadBlock {
        Pose pose;  ///< On the road, facing along it.
        float width;
    };

    Pose start;
    List<int> levels;  ///< Seconds after which each pursuit level holds.
    int limit;         ///< Of the cars that chase, for the spawners on the roads.
    int health;
    std::vector<PoliceModel> cars;  ///< By pursuit level, and by difficulty.
    float behind;                   ///< Metres behind the player at which cars come at their own pace.
    std::vector<Spawner> spawners;
    std::vector<RoadBlock> roadBlocks;
    std::vector<Vec3> hideouts;  ///< On the ground.
    float hideoutRadius, hideoutReach;
};

/// Throws a `DataError` if the file is missing or wrong.
ChaseData loadChase(Engine& engine, const WorldData& world);

}  // namespace cs
