#pragma once

#include <string>

#include "content/maps/map_data.h"
#include "platform/core/assets.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"

namespace cs {

/// The maps that races are run on. A saved championship knows them by their places here.
inline constexpr const char* raceMaps[] = {"beach", "port", "forest", "mountain", "sakura"};

/// `data/maps/<name>.toml`. Builds no meshes. Throws a `DataError` if the file is missing or wrong.
Asset<MapData> loadMap(Engine& engine, const std::string& name);

/// Adds the map's scenery, sky, ground, barriers and ambient sound, and its `Route`. Returns the object that
/// carries the route.
Object& addMap(Scene& scene, const MapData& map);

/// The view of that name in the map's file, 16:9. It costs nothing until it is drawn.
Asset<Texture> mapPicture(Engine& engine, const MapData& map, const std::string& viewName = "postcard");

}  // namespace cs
