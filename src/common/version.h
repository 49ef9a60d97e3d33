/*
 * Gives the game's title and version as compile-time constants.
 */
#pragma once

#include <string_view>

namespace cs {

inline constexpr const char* gameTitle = "Countersteer";
inline constexpr std::string_view gameVersion = "1.4.0";

}  // namespace cs
