#pragma once

#include "content/maps/map_data.h"
#include "platform/scene/scene.h"

namespace cs {

/// A map of the rooms: the room screen over the map, and once in a room the player's car at the start, the
/// others' cars, their tags, the chat, the player list, the minimap and the pause menu.
void buildRoom(Scene& scene, const MapData& map);

/// The map picker of the rooms, with the region picker and the way back to the menu.
void buildRoomMaps(Scene& scene);

}  // namespace cs
