#pragma once

#include <filesystem>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/core/assets.h"
#include "platform/core/list.h"

namespace cs {

class Engine;

/// One of the police radio's clip sets, such as "c_ArrestEng", in the order of `data/radio.toml`. A line
/// whose recording is missing logs an error and is silent.
List<Asset<AudioClip>> radioClips(Engine& engine, std::string_view set);

/// A recording of speech, as it sounds over the radio. The file is read only when the clip is about to be
/// heard. Throws a `DataError` if it is missing.
AudioClip transmission(const std::filesystem::path& recording);

}  // namespace cs
