#pragma once

#include "content/world/world_data.h"

namespace cs {

/// Where the island's traffic goes, as `data/world.toml` lays it out.
struct TrafficPlan {
    /// A way out of one yard and into another, for one car after another.
    struct Tour {
        std::vector<Pose> way;  ///< About `RoadNetwork::spacing` metres apart. Cars set out from the first.
    };
    /// Once round a closed road, one way.
    struct Loop {
        std::string road;
        bool against;
        std::vector<Pose> way;
    };
    /// A stretch where a car is sent round a loop while the player is there.
    struct Oncoming {
        int loop;
        int start;  ///< The point of the loop nearest to `at`, where the car sets out.
        Vec2 at;
        float reach;  ///< Metres round `at`.
    };

    std::vector<std::string> bodies;  ///< In `data/cars/`.
    std::vector<Color> paints;
    float topSpeed;  ///< mph.
    float spacing;   ///< Metres between the cars that stand on a tour at the start.
    std::vector<Tour> tours;
    std::vector<Loop> loops;
    std::vector<Oncoming> oncoming;
};

/// Throws a `DataError` if the file is wrong, or if a tour cannot be driven.
TrafficPlan planTraffic(const WorldData& world);

}  // namespace cs
