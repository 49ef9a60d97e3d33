#pragma once

#include <string>
#include <vector>

#include "platform/ui/markup.h"
#include "platform/ui/text_style.h"

namespace cs {

class Fonts;

/// A text whose letters are measured, ready to be set in any rectangle. Lengths are in units.
class Paragraph {
public:
    struct PlacedLetter {
        const Letter* letter;
        Vec2 pen;  ///< The left end of its baseline.
    };
    struct Setting {
        float size;  ///< The style's, or less if it had to shrink.
        std::vector<PlacedLetter> letters;
    };

    Paragraph(Fonts& fonts, std::string text, const TextStyle& style, Markup markup = Markup::None);

    const std::string& text() const { return text_; }
    const TextStyle& style() const { return style_; }

    /// Of the longest line, unwrapped.
    float width() const;
    float height(float width) const;
    /// From the start of a one-line text to the letter at `index`.
    float offsetOf(std::size_t index) const { return edges_[std::min(index, letters_.size())] * style_.size; }
    Setting setIn(const Rect& rect) const;

private:
    struct Line {
        std::size_t begin, end;
    };

    /// With `splitWords` off, a word that is too long overflows its line.
    std::vector<Line> breakLines(float ems, bool splitWords) const;
    float emsOf(Line line) const;
    float widestEms(const std::vector<Line>& lines) const;
    float sizeThatFits(Vec2 room) const;

    std::string text_;
    TextStyle style_;
    std::vector<Letter> letters_;
    std::vector<float> edges_;  ///< Ems from the start of the text to each letter, and to its end.
};

}  // namespace cs
