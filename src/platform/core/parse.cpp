/*
 * Reads numbers strictly: the whole trimmed text has to be one number, or the result is empty.
 */
#include "platform/core/parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace cs {

namespace {

template <class Number>
std::optional<Number> parse(std::string_view text) {
    text = trimmed(text);
    // `from_chars` takes a minus but no plus, so one plus is dropped here; "+-5" keeps its plus
    // and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    // For blank text the search gives npos, and npos + 1 wraps to 0, which yields an empty view.
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::optional<int> parseInteger(std::string_view text) {
    return parse<int>(text);
}

std::optional<float> parseNumber(std::string_view text) {
    std::string withPoint(text);
    std::ranges::replace(withPoint, ',', '.');
    const std::optional<float> number = parse<float>(withPoint);
    // `from_chars` also reads "inf" and "nan" as floats.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace cs
