#pragma once

#include "platform/scene/component.h"

namespace cs {

/// Slows a car for as long as it scrapes along a wall. Walls are slippery so that they never catch a car, and
/// without this the quickest way round a track would be to lean on them.
class WallScrape : public Component {
public:
    void onCollisionStay(const Collision& collision) override;
};

}  // namespace cs
