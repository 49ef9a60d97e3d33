#pragma once

#include <optional>
#include <string_view>

namespace cs {

/// The integer in `text`, which may have a sign and white space round it.
std::optional<int> parseInteger(std::string_view text);

}  // namespace cs
