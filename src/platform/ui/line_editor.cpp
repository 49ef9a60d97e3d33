/*
 * Edits a line of characters through a caret and a mark, with the selection between them. Typing
 * and erasing both go through `eraseTo` and end with caret and mark together.
 */
#include "platform/ui/line_editor.h"

namespace cs {

void LineEditor::setText(std::u32string text) {
    text_ = std::move(text);
    moveTo(text_.size(), false);
}

std::size_t LineEditor::before(bool word) const {
    std::size_t position = caret_ > 0 ? caret_ - 1 : 0;
    while (word && position > 0 && !startsWord(position)) --position;
    return position;
}

std::size_t LineEditor::after(bool word) const {
    std::size_t position = std::min(caret_ + 1, text_.size());
    while (word && position < text_.size() && !startsWord(position)) ++position;
    return position;
}

void LineEditor::moveTo(std::size_t position, bool selecting) {
    caret_ = std::min(position, text_.size());
    if (!selecting) mark_ = caret_;
}

void LineEditor::insert(std::u32string_view typed, const TextRules& rules) {
    for (const char32_t code : typed) {
        // A refused character leaves the selection as it is.
        LineEditor edited = *this;
        // The rules are checked against the text without the selection, so a full line can still
        // have part of it replaced.
        edited.eraseTo(caret_);
        if (!edited.accepts(code, rules)) continue;
        edited.text_.insert(edited.caret_, 1, code);
        edited.moveTo(edited.caret_ + 1, false);
        *this = std::move(edited);
    }
}

void LineEditor::eraseTo(std::size_t position) {
    // With no selection, the stretch up to `position` becomes one.
    if (mark_ == caret_) moveTo(position, true);
    text_.erase(selectionBegin(), selectionEnd() - selectionBegin());
    moveTo(selectionBegin(), false);
}

bool LineEditor::accepts(char32_t code, const TextRules& rules) const {
    const bool control = code < ' ' || (code >= 0x7f && code < 0xa0);
    if (control || text_.size() >= rules.maxLength) return false;
    if (!rules.integerOnly) return true;
    // Nothing may go in front of a minus.
    if (caret_ == 0 && text_.starts_with('-')) return false;
    return (code >= '0' && code <= '9') || (code == '-' && caret_ == 0);
}

}  // namespace cs
