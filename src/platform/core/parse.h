#pragma once

#include <optional>
#include <string_view>

namespace cs {

/// `text` without the white space at its ends.
std::string_view trimmed(std::string_view text);

/// The integer in `text`, which may have a sign and white space round it.
std::optional<int> parseInteger(std::string_view text);
/// The same for a finite number, with a point or a comma before its fraction.
std::optional<float> parseNumber(std::string_view text);

}  // namespace cs
