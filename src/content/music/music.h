#pragma once

#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/core/assets.h"
#include "platform/core/list.h"

namespace cs {

class Engine;

/// The tracks in data/music/<name>/. Like the loops they are synthesised while they are heard, and at half
/// volume they sit under the engine.
List<Asset<AudioClip>> playlist(Engine& engine, std::string_view name);

/// data/music/places/<place>.toml, for a source that loops.
Asset<AudioClip> placeMusic(Engine& engine, std::string_view place);

}  // namespace cs
