#pragma once

#include <string>
#include <string_view>

namespace cs {

/// What may be typed or pasted.
struct TextRules {
    bool integerOnly = false;      ///< Digits, after an optional minus.
    std::size_t maxLength = 1000;  ///< Characters.
};

/// A line of text with a caret and a selection. Positions lie between characters.
class LineEditor {
public:
    const std::u32string& text() const { return text_; }
    /// Leaves the caret at the end.
    void setText(std::u32string text);

    std::size_t caret() const { return caret_; }
    std::size_t selectionBegin() const { return std::min(caret_, mark_); }
    std::size_t selectionEnd() const { return std::max(caret_, mark_); }
    std::u32string selection() const {
        return text_.substr(selectionBegin(), selectionEnd() - selectionBegin());
    }

    /// The position a character or a word before or after the caret.
    std::size_t before(bool word) const;
    std::size_t after(bool word) const;
    void moveTo(std::size_t position, bool selecting);

    /// Replaces the selection with as much of `typed` as the rules allow.
    void insert(std::u32string_view typed, const TextRules& rules);
    /// Erases the selection or, if there is none, from the caret to `position`.
    void eraseTo(std::size_t position);

private:
    bool startsWord(std::size_t i) const { return text_[i - 1] == ' ' && text_[i] != ' '; }
    bool accepts(char32_t code, const TextRules& rules) const;

    std::u32string text_;
    std::size_t caret_ = 0;
    std::size_t mark_ = 0;  ///< The selection's other end.
};

}  // namespace cs
