#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/paragraph.h"
#include "platform/ui/text_style.h"

namespace cs {

/// A label, in UTF-8. Its style's fields can be set directly.
class Text : public Graphic, public TextStyle {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {})
        : Text(std::move(text), style, Markup::None) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    /// Shows a plain decimal integer.
    void setNumber(int number) { text_ = std::to_string(number); }

    void paint(Painter& painter) override;
    float preferredWidth() const override;
    float preferredHeight(float width) const override;
    std::string label() const override;
    /// The size of its letters in a room of that many units: the style's, or less where they had to shrink.
    float sizeIn(Vec2 room) const;

protected:
    Text(std::string text, const TextStyle& style, Markup markup)
        : TextStyle(style), text_(std::move(text)), markup_(markup) {}

private:
    /// The text, measured. That is done again only after a change.
    const Paragraph& paragraph() const;

    std::string text_;
    Markup markup_;
    mutable std::optional<Paragraph> paragraph_;
};

/// A label that understands `<b>`, `<i>` and `<color=#RRGGBB>` (or `red`, `green`...), with their closing
/// tags. Anything else in angle brackets is shown as it stands. Its colour gradient preset is `gradient`.
class RichText : public Text {
public:
    explicit RichText(std::string text = {}, const TextStyle& style = {})
        : Text(std::move(text), style, Markup::Tags) {}
};

}  // namespace cs
