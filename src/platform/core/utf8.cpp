/*
 * Converts between UTF-8 and code points. Decoding checks one sequence at a time and goes on after
 * bad bytes; both directions take the length limits from the same table.
 */
#include "platform/core/utf8.h"

#include <bit>
#include <optional>

namespace cs {

namespace {

constexpr char32_t replacement = 0xfffd;
/// The first code point that needs each length, from 2 bytes on.
constexpr char32_t firstOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

// Empty for length 0, which is ASCII and left to the caller, and for length 1, a continuation byte
// with no lead.
std::optional<char32_t> decodeSequence(std::string_view text, std::size_t length) {
    if (length < 2 || length > 4 || length > text.size()) return std::nullopt;
    // Keeps the lead byte's payload: for length 3 the mask is 0x0f.
    char32_t code = text[0] & (0x7f >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xc0) != 0x80) return std::nullopt;
        code = code << 6 | (byte & 0x3f);
    }
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    // Rejects overlong forms: 0xc0 0x80 decodes to 0, below the 0x80 where two bytes start.
    if (code < firstOfLength[length] || code > 0x10ffff || surrogate) return std::nullopt;
    return code;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text[0]);
        const std::size_t length = std::countl_one(lead);
        const std::optional<char32_t> sequence = decodeSequence(text, length);
        codes += length == 0 ? lead : sequence.value_or(replacement);
        // A failure skips a single byte, so a good sequence right behind a broken one is still
        // found.
        text.remove_prefix(sequence ? length : 1);
    }
    return codes;
}

std::string encodeUtf8(std::u32string_view codes) {
    std::string text;
    for (const char32_t code : codes) {
        int length = 1;
        while (length < 4 && code >= firstOfLength[length + 1]) ++length;
        // The cast below keeps the low byte: for length 2, 0xff00 >> 2 is 0x3fc0, which leaves the
        // marker 0xc0.
        const char32_t lead = length == 1 ? 0 : 0xff00 >> length;
        text += static_cast<char>(lead | code >> 6 * (length - 1));
        for (int byte = length - 2; byte >= 0; --byte)
            text += static_cast<char>(0x80 | (code >> 6 * byte & 0x3f));
    }
    return text;
}

}  // namespace cs
