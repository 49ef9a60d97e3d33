#pragma once

#include <optional>

#include "platform/store/store.h"

namespace cs {

/// New values by name. An empty one erases its key.
using StoreChanges = std::map<std::string, std::optional<Store::Value>>;

// The format of one saved game: an SQLite file with one table. Whatever fails throws.

/// Checks the whole file, and reads it.
Store::Values readSaveFile(const std::filesystem::path& file);
/// Applies all of `changes` or none.
void updateSaveFile(const std::filesystem::path& file, const StoreChanges& changes);
/// Puts a new file in the place of `file` in one step. Only its owner may read it.
void replaceSaveFile(const std::filesystem::path& file, const Store::Values& values);
/// Removes what a game that was killed within `replaceSaveFile` left in `folder`.
void removeSaveDrafts(const std::filesystem::path& folder);
/// Gives `file` a name that nothing else has, and returns it.
std::filesystem::path setSaveFileAside(const std::filesystem::path& file);

}  // namespace cs
