#pragma once

#include <functional>

namespace cs {

class Scene;

/// Builds a scene together with what every scene has: the music, the components that apply the player's
/// settings, and one counter of the time played. `buildOwn` can find the first two in the scene.
void buildWithSharedObjects(Scene& scene, const std::function<void(Scene&)>& buildOwn);

}  // namespace cs
