#pragma once

#include "platform/engine.h"

namespace cs {

/// One scene for each of the `lessons`.
List<SceneEntry> tutorialScenes();

}  // namespace cs
