/*
 * Paints and measures a label through one cached paragraph, so a layout and the painting after it
 * share the work.
 */
#include "platform/ui/text.h"

#include "platform/core/utf8.h"
#include "platform/engine.h"
#include "platform/ui/painter.h"
#include "platform/ui/ui.h"

namespace cs {

void Text::paint(Painter& painter) {
    painter.text(painter.rect(), paragraph());
}

float Text::preferredWidth() const {
    return paragraph().width();
}

float Text::preferredHeight(float width) const {
    return paragraph().height(width);
}

float Text::sizeIn(Vec2 room) const {
    return paragraph().setIn({{}, room}).size;
}

std::string Text::label() const {
    std::u32string codes;
    // Leaves out the tags that the markup understands: a RichText of "<b>Go</b>" gives "Go".
    for (const Letter& letter : readLetters(text_, markup_)) codes += letter.code;
    return encodeUtf8(codes);
}

const Paragraph& Text::paragraph() const {
    const TextStyle& style = *this;
    // The style's fields are public and no setter sees them change, so staleness is found by
    // comparing. The markup is fixed at construction and needs no check.
    if (!paragraph_ || paragraph_->text() != text_ || paragraph_->style() != style) {
        paragraph_.emplace(engine().ui().fonts(), text_, style, markup_);
    }
    return *paragraph_;
}

}  // namespace cs
