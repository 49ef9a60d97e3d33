#pragma once

#include <optional>

#include "common/keys.h"

namespace cs {

enum class Difficulty { Easy, Medium, Hard };

/// The difficulty that scores and spawns go by. With none stored it is easy.
inline Difficulty difficultyOf(const Store& store) {
    if (store.has(keys::hardMode)) return Difficulty::Hard;
    return store.has(keys::mediumMode) ? Difficulty::Medium : Difficulty::Easy;
}

/// The difficulty that prizes go by: the easiest that is stored, if any is.
inline std::optional<Difficulty> storedDifficulty(const Store& store) {
    if (store.has(keys::easyMode)) return Difficulty::Easy;
    if (store.has(keys::mediumMode)) return Difficulty::Medium;
    if (store.has(keys::hardMode)) return Difficulty::Hard;
    return std::nullopt;
}

}  // namespace cs
