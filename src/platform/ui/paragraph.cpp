/*
 * Measures a text once, in ems, and then breaks, fits and places it at different sizes without
 * asking the fonts again. The constructor stores running sums in `edges_`, so the length of a
 * stretch is one subtraction. `breakLines` takes the room in ems, which is why callers divide by
 * the size first, and `setIn` turns the lines into pen positions.
 */
#include "platform/ui/paragraph.h"

#include "platform/ui/fonts.h"

namespace cs {

namespace {

constexpr float slack = 0.01f;  ///< Units of rounding error that still fit.
constexpr float shrinkStep = 0.95f;
constexpr float smallestShare = 0.3f;  ///< Of the style's size.

}  // namespace

// The letters are read from `text_`, as the argument has been moved away by then. `edges_` starts
// with 0 and so has one entry more than there are letters.
Paragraph::Paragraph(Fonts& fonts, std::string text, const TextStyle& style, Markup markup)
    : text_(std::move(text)), style_(style), letters_(readLetters(text_, markup)), edges_{0} {
    for (std::size_t i = 0; i < letters_.size(); ++i) {
        Letter& letter = letters_[i];
        letter.bold |= style.font == Font::Bold;
        letter.italic |= style.italic;
        const Font font = letter.bold ? Font::Bold : Font::Regular;
        float advance = fonts.advance(font, letter.code);
        // Spacing and kerning belong between two letters, so the last one adds none.
        if (i + 1 < letters_.size())
            advance += style.letterSpacing + fonts.kerning(font, letter.code, letters_[i + 1].code);
        edges_.push_back(edges_.back() + advance);
    }
}

float Paragraph::width() const {
    // With endless room only line feeds break the text.
    return widestEms(breakLines(INFINITY, false)) * style_.size;
}

float Paragraph::height(float width) const {
    // The slack keeps a text from wrapping in a box exactly as wide as its own `width()`.
    return breakLines((width + slack) / style_.size, !style_.shrinkToFit).size() * style_.lineHeight *
           style_.size;
}

Paragraph::Setting Paragraph::setIn(const Rect& rect) const {
    const Vec2 room = rect.size();
    Setting setting{style_.shrinkToFit ? sizeThatFits(room + slack) : style_.size};
    const std::vector<Line> lines = breakLines((room.x + slack) / setting.size, true);
    const float lineHeight = style_.lineHeight * setting.size;

    // Capitals sit in the middle of their line.
    float baseline = rect.min.y + (room.y - lines.size() * lineHeight) * style_.align.y +
                     (lineHeight + Fonts::capHeight * setting.size) / 2;
    for (const Line line : lines) {
        // A line wider than the room makes the difference negative: centred text then sticks out
        // equally on both sides.
        const float left = rect.min.x + (room.x - emsOf(line) * setting.size) * style_.align.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // Points into `letters_`, so a setting must not outlive its paragraph.
            setting.letters.push_back(
                {&letters_[i], {left + emsOf({line.begin, i}) * setting.size, baseline}});
        }
        baseline += lineHeight;
    }
    return setting;
}

std::vector<Paragraph::Line> Paragraph::breakLines(float ems, bool splitWords) const {
    std::vector<Line> lines;
    std::size_t begin = 0;
    std::size_t lastSpace = 0;
    const auto endLine = [&](std::size_t end, std::size_t next) {
        lines.push_back({std::exchange(begin, next), end});
    };

    for (std::size_t i = 0; i < letters_.size(); ++i) {
        // Requiring a letter before `i` keeps at least one on each wrapped line, however narrow
        // the room.
        const auto overflows = [&] { return style_.wrap && i > begin && emsOf({begin, i + 1}) > ems; };
        if (letters_[i].code == '\n') {
            endLine(i, i + 1);
        } else if (letters_[i].code == ' ') {
            // A space never causes a break itself, so it may hang over the end.
            lastSpace = i;
        } else {
            // The space at the break belongs to neither line. In "aa bb" with 1 em a letter and
            // room for 3, the first b overflows and the lines become "aa" and "bb". The test is
            // then repeated, because the word may be too long even for a line of its own.
            if (overflows() && lastSpace > begin) endLine(lastSpace, lastSpace + 1);
            if (overflows() && splitWords) endLine(i, i);
        }
    }
    // Even an empty text has one line, which `sizeThatFits` relies on when it subtracts 1.
    lines.push_back({begin, letters_.size()});
    return lines;
}

float Paragraph::emsOf(Line line) const {
    return edges_[line.end] - edges_[line.begin];
}

float Paragraph::widestEms(const std::vector<Line>& lines) const {
    float widest = 0;
    for (const Line line : lines) widest = std::max(widest, emsOf(line));
    return widest;
}

float Paragraph::sizeThatFits(Vec2 room) const {
    float size = style_.size;
    // Gives up after 24 steps, at about 0.29 of the style's size, even if the text still doesn't
    // fit.
    for (; size > style_.size * smallestShare; size *= shrinkStep) {
        const std::vector<Line> lines = breakLines(room.x / size, false);
        // The last line counts for one em at most, so generous line spacing doesn't shrink the
        // text: two lines at 1.3 need 2.3 ems, not 2.6.
        const float tallEms = (lines.size() - 1) * style_.lineHeight + std::min(1.0f, style_.lineHeight);
        if (widestEms(lines) * size <= room.x && tallEms * size <= room.y) break;
    }
    return size;
}

}  // namespace cs
