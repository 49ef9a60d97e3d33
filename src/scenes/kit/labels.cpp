/*
 * Builds the kit's text and icon widgets out of a few shared pieces. `Words` is turned into an
 * English and a Russian text while the widget is being built, and a translation component on the
 * widget keeps both. `label` and `name` stand on `value`, which makes an empty text; `heading`,
 * `note` and `figure` start from the same icon row, and `fact` extends a `note`.
 */
#include "scenes/kit/labels.h"

#include "frontend/localisation/translation.h"
#include "platform/engine.h"
#include "scenes/kit/containers.h"

namespace cs::kit {

namespace {

// English comes first and Russian second; both kinds of label store their texts in this order.
List<std::string> textsOf(const Words& words, Engine& engine) {
    const Phrase phrase = words.read(engine);
    return {phrase.english, phrase.russian};
}

/// A row that begins with an icon to go with letters of that style.
Widget iconRow(Widget parent, Icon which, Color tint, const TextStyle& style) {
    const Widget line = row(parent).gap(theme::tightGap);
    icon(line, which, tint, theme::iconFor(style));
    return line;
}

}  // namespace

Words Words::with(std::string value) const {
    // Works on a copy, so that words kept by a caller can be filled again and again with different
    // values.
    Words filled = *this;
    filled.values_.push_back(std::move(value));
    return filled;
}

Phrase Words::read(Engine& engine) const {
    // A string is the name of a phrase to look up in the resources, while a `Phrase` is used as it
    // stands.
    const auto* name = std::get_if<std::string>(&words_);
    Phrase result = name ? phrase(engine.resources(), *name) : std::get<Phrase>(words_);
    // Values go in by the order in which they were added, each into the result of the one before.
    for (const std::string& value : values_) result = result.with(value);
    return result;
}

Widget label(Widget parent, const Words& words, const TextStyle& style) {
    const Widget widget = value(parent, "label", style);
    auto& translation = widget.add<TranslateText>();
    translation.LanguagesTexts = textsOf(words, parent.engine());
    // One font for each language, in step with the two texts; here both are the font of the style.
    translation.LanguagesFonts = {style.font, style.font};
    return widget;
}

Widget richLabel(Widget parent, const Words& words, const TextStyle& style) {
    const Widget widget = parent.child("label");
    widget.add<RichText>("", style);
    auto& translation = widget.add<TranslateRichText>();
    translation.LanguagesTexts = textsOf(words, parent.engine());
    translation.GradientPreset = style.gradient;
    return widget;
}

Widget heading(Widget parent, Icon icon, const Words& words) {
    const Widget line = iconRow(parent, icon, theme::accent, theme::heading);
    label(line, words, theme::heading);
    return line;
}

Widget note(Widget parent, Icon icon, const Words& words) {
    const Widget line = iconRow(parent, icon, theme::muted, theme::body);
    // `theme::body` wraps, which would break a note over several lines beside its icon.
    label(line, words).text().wrap = false;
    return line;
}

Widget value(Widget parent, std::string name, const TextStyle& style) {
    const Widget widget = parent.child(std::move(name));
    widget.add<Text>("", style);
    return widget;
}

Widget name(Widget parent, std::string name, const TextStyle& style) {
    const Widget widget = value(parent, std::move(name), style);
    // Has no texts to translate, so whatever a component writes here stays, and the language bears
    // on the font alone.
    widget.add<ChangeFont>().LanguagesFonts = {style.font, style.font};
    return widget;
}

Widget figure(Widget parent, std::string name, Icon icon, Color tint, const TextStyle& style) {
    // The name goes to the whole row; the text inside it is called "value" in every figure.
    const Widget line = iconRow(parent, icon, tint, style).named(std::move(name));
    value(line, "value", style);
    return line;
}

Widget fact(Widget parent, std::string name, Icon icon, const Words& words, Color tint) {
    const Widget line = note(parent, icon, words);
    // The spacer takes up the room between the words and the value, which pushes the value to the
    // far end.
    spacer(line);
    return value(line, std::move(name)).tinted(tint);
}

Widget icon(Widget parent, Icon icon, Color tint, float size) {
    const Widget widget = parent.child("icon", Placement::sized(Vec2(size)));
    // The graphic gets the same size as its rectangle, so the two have to change together.
    widget.add<IconGraphic>(icon, size, tint);
    return widget;
}

Widget badge(Widget parent, Icon which) {
    const Widget tile =
        parent.child("badge", Placement::sized(Vec2(theme::badgeSize)))
            .on({.color = theme::accent.withAlpha(0.16f), .cornerRadius = theme::controlRadius});
    icon(tile, which, theme::accentLight, theme::largeIcon);
    return tile;
}

}  // namespace cs::kit
