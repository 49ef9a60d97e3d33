#pragma once

namespace cs {

class Scene;

/// The whole island, with no clock and nothing to lose.
void buildFreeRoam(Scene& scene);

}  // namespace cs
