#pragma once

#include "common/keys.h"

namespace cs {

enum class Difficulty { Easy, Medium, Hard };

/// The difficulty that scores and spawns go by. With none stored it is easy.
inline Difficulty difficultyOf(const Store& store) {
    if (store.has(keys::hardMode)) return Difficulty::Hard;
    return store.has(keys::mediumMode) ? Difficulty::Medium : Difficulty::Easy;
}

}  // namespace cs
