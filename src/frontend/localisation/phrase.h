#pragma once

#include <string>
#include <string_view>

#include "common/language.h"
#include "platform/core/data.h"

namespace cs {

/// One text in every language.
struct Phrase {
    std::string english;
    std::string russian;

    /// Reads an entry with the keys `en` and `ru`.
    static Phrase from(const Data& entry);
    /// A text that is the same in every language, such as a name.
    static Phrase verbatim(std::string_view text) { return {std::string(text), std::string(text)}; }

    const std::string& in(Language language) const {
        return language == Language::Russian ? russian : english;
    }

    /// This phrase with `value` in place of its first "{}".
    Phrase with(std::string_view value) const;
};

/// The phrase "area.entry", from `data/text/<area>.toml`. Throws `DataError` if it or a language is missing.
Phrase phrase(Resources& resources, std::string_view name);

}  // namespace cs
