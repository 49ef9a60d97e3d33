#pragma once

#include "scenes/world/world_scene.h"

namespace cs {

/// The man who greets the player at the start and has a few words to say, and the people who stand about
/// and watch the cars go by.
void addPeople(const Drive& drive, const WorldData& world);

}  // namespace cs
