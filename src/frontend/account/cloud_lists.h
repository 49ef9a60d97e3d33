#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/store/store.h"

namespace cs::cloud {

/// The keys that a backup holds, by the type it reads them as, in the order in which they are sent.
std::span<const std::string_view> stringKeys();
std::span<const std::string_view> intKeys();
std::span<const std::string_view> floatKeys();

enum class ListType { String, Int, Float };

/// What a key that is not in the store travels as. A restore skips it, so that an older backup's value
/// cannot come back in its place. The unit separators round it are typed by no one and stored by nothing.
inline constexpr std::string_view absentMarker =
    "\x1f"
    "absent"
    "\x1f";

/// The text that `key` travels as, read as that type: a key that holds another type reads as its default.
std::string textOf(const Store& store, std::string_view key, ListType type);

/// Writes `text` into the store as that type. Returns false, and writes nothing, for the absent marker and
/// for a number that does not parse.
bool restore(Store& store, std::string_view key, std::string_view text, ListType type);

/// Decimal, with a minus sign when negative; the whole text has to be the number.
std::optional<int> parseInt(std::string_view text);
/// The shortest text that reads back as the same float, with a point whatever the locale.
std::string floatText(float value);
/// Takes a point, or a comma from a backup made where that is the decimal sign.
std::optional<float> parseFloat(std::string_view text);

}  // namespace cs::cloud
