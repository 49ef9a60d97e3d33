/*
 * Turns UTF-8 text into letters that carry their own bold, italic and colour. `readLetters` walks
 * the decoded characters and hands each possible tag to OpenTags, whose state then marks the
 * letters that follow. What is not a known tag stays in the text as it was written.
 */
#include "platform/ui/markup.h"

#include <charconv>

#include "platform/core/utf8.h"

namespace cs {

namespace {

// Counts the closing bracket. The longest known form, a colour with eight digits, needs 16.
constexpr std::size_t longestTag = 24;

/// A name, #RRGGBB or #RRGGBBAA.
std::optional<Color> colorNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, std::uint32_t> named[] = {
        {"white", 0xffffff}, {"black", 0x000000}, {"grey", 0x9aa3b5},   {"red", 0xff5555},
        {"green", 0x55e07a}, {"blue", 0x55a5ff},  {"yellow", 0xffd84d}, {"orange", 0xff9a3c}};
    for (const auto& [each, rgb] : named) {
        if (each == name) return Color::hex(rgb);
    }
    if (!name.starts_with('#') || (name.size() != 7 && name.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = name.data() + name.size();
    // Parsing must reach the end, so a name with a stray character, such as #12G456, is refused.
    if (std::from_chars(name.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // In #FF000080 the upper three bytes are the colour, and the last, 128 of 255, gives an alpha
    // of about a half.
    return name.size() == 7 ? Color::hex(value) : Color::hex(value >> 8, (value & 255) / 255.0f);
}

/// The tags that are open.
class OpenTags {
public:
    /// Returns whether `tag` is one that it knows.
    bool apply(std::string_view tag) {
        constexpr std::string_view colorTag = "color=";
        if (tag == "b" || tag == "/b") {
            // Bold and italic are switches, so one closing tag ends them however often they were
            // opened. Colours are stacked, and closing one brings back the one before.
            bold_ = tag == "b";
        } else if (tag == "i" || tag == "/i") {
            italic_ = tag == "i";
        } else if (tag == "/color") {
            // A closing tag too many does nothing, but is still removed from the text.
            if (!colors_.empty()) colors_.pop_back();
        } else {
            const auto color =
                tag.starts_with(colorTag) ? colorNamed(tag.substr(colorTag.size())) : std::nullopt;
            if (!color) return false;
            colors_.push_back(*color);
        }
        return true;
    }

    Letter letter(char32_t code) const {
        Letter letter{code, bold_, italic_};
        if (!colors_.empty()) letter.color = colors_.back();
        return letter;
    }

private:
    bool bold_ = false;
    bool italic_ = false;
    std::vector<Color> colors_;
};

}  // namespace

std::vector<Letter> readLetters(std::string_view text, Markup markup) {
    const std::u32string codes = decodeUtf8(text);
    std::vector<Letter> letters;
    OpenTags tags;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (markup == Markup::Tags && codes[i] == '<') {
            const std::u32string_view rest = std::u32string_view(codes).substr(i + 1, longestTag);
            const std::size_t length = rest.find('>');
            // If this fails, the bracket becomes an ordinary letter and reading goes on just after
            // it.
            if (length != std::u32string_view::npos && tags.apply(encodeUtf8(rest.substr(0, length)))) {
                // Stops on the closing bracket, and the loop's own step passes it: for "<b>x", `i`
                // goes from 0 to 2 and then to 3.
                i += length + 1;
                continue;
            }
        }
        // Tabs and other control characters become spaces; line breaks stay.
        const bool unprintable = codes[i] < ' ' && codes[i] != '\n';
        letters.push_back(tags.letter(unprintable ? ' ' : codes[i]));
    }
    return letters;
}

}  // namespace cs
