#pragma once

#include "content/world/world_data.h"
#include "scenes/race/drive.h"

namespace cs {

/// `data/world.toml`. Builds no meshes. Throws a `DataError` if the file is missing or wrong.
Asset<WorldData> loadWorld(Engine& engine);

/// Adds the island: its scenery, its sky, its ground and all that is solid on it. Returns their parent.
Object& addWorld(Scene& scene, const WorldData& world);

/// A drive on the island, which it adds too: with a minimap that scrolls, and a car that is put back on the
/// nearest road. The player has control at once. The scene still has to call `addPause`.
Drive addWorldDrive(Scene& scene, const Asset<WorldData>& world, const Pose& start, Retries retries);

}  // namespace cs
