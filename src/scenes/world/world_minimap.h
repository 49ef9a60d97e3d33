#pragma once

#include "content/world/world_data.h"
#include "platform/core/assets.h"
#include "scenes/race/minimap.h"

namespace cs {

/// The roads round the first marker, which stays in the middle and points up.
class WorldMinimap : public Minimap {
public:
    explicit WorldMinimap(Asset<WorldData> world) : world_(std::move(world)) {}

private:
    void paintGround(Painter& whole) override;
    void paintRoad(Painter& painter, const WorldRoad& road) const;

    Asset<WorldData> world_;
};

}  // namespace cs
