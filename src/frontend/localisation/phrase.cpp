/*
 * Builds bilingual texts from data entries and fills a value into both languages.
 */
#include "frontend/localisation/phrase.h"

#include <fmt/core.h>

namespace cs {

namespace {

std::string filledIn(std::string text, std::string_view value) {
    constexpr std::string_view gap = "{}";
    const std::size_t at = text.find(gap);
    // A text without a gap comes back unchanged.
    return at == std::string::npos ? text : text.replace(at, gap.size(), value);
}

}  // namespace

Phrase Phrase::from(const Data& entry) {
    return {entry["en"].text(), entry["ru"].text()};
}

Phrase Phrase::with(std::string_view value) const {
    return {filledIn(english, value), filledIn(russian, value)};
}

Phrase phrase(Resources& resources, std::string_view name) {
    // Only the first dot splits: "menu.play.now" is the entry "play.now" in "text/menu". Without a
    // dot, the whole name serves as both.
    const std::size_t dot = name.find('.');
    const Data area = resources.data(fmt::format("text/{}", name.substr(0, dot)));
    return Phrase::from(area[name.substr(dot + 1)]);
}

}  // namespace cs
