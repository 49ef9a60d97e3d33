#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

namespace cs {

enum class Markup { None, Tags };

/// A character, with what the tags round it ask for.
struct Letter {
    char32_t code;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
};

std::vector<Letter> readLetters(std::string_view text, Markup markup);

}  // namespace cs
