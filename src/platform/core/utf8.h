#pragma once

#include <string>
#include <string_view>

namespace cs {

/// The code points of `text`. Each byte that is not part of a well-formed sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codes);

}  // namespace cs
