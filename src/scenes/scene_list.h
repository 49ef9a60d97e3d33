#pragma once

#include "platform/scene/scene_loader.h"

namespace cs {

inline constexpr int bootScene = 0;

/// Every scene of the game, by build index.
List<SceneEntry> gameScenes();

}  // namespace cs
