#pragma once

#include "common/keys.h"

namespace cs {

/// In the order of every per-language list.
enum class Language { English, Russian };

/// The language in force: Russian only when it alone is chosen.
inline Language languageOf(const Store& store) {
    return store.has(keys::russian) && !store.has(keys::english) ? Language::Russian : Language::English;
}

}  // namespace cs
