/*
 * Stores the chosen language as the presence of one key, and has text widgets pick their font and
 * words by that key's index. With neither key present, entry 0 is used.
 */
#include "frontend/localisation/translation.h"

namespace cs {

namespace {

constexpr Font headingFont = Font::Bold;

}  // namespace

std::optional<int> Multilingual::chosenEntry() const {
    for (const int index : {0, 1}) {
        if (store().has(LanguagesKeys[index])) return index;
    }
    return {};
}

void ChangeLanguage::_ChangeLanguage(int LanguagesKeysCount) {
    const std::string& chosen = LanguagesKeys[LanguagesKeysCount];
    store().setString(chosen, "selected language");
    // The keys exclude each other: one left behind at a lower index would be found first by
    // chosenEntry.
    for (const std::string& key : LanguagesKeys) {
        if (key != chosen) store().erase(key);
    }
    store().save();
}

bool FontByLanguage::applyFont() {
    _component = object().get<Text>();
    if (!_component) {
        log().error("Text component not found on '{}'", object().path());
        return false;
    }
    _component->font = LanguagesFonts[entry()];
    return true;
}

void ChangeFont::onCreate() {
    constexpr int neither = 2;
    // Logs 1 or 2 for the key found and 3 for neither, although the font is then that of entry 0.
    if (applyFont()) log().info("Translate - {}", chosenEntry().value_or(neither) + 1);
}

void TranslateText::onCreate() {
    if (applyFont() && useTexts) _component->setText(LanguagesTexts[entry()]);
}

void TranslateRichText::onStart() {
    _component = object().get<RichText>();
    if (!_component) {
        log().error("Rich text component not found on '{}'", object().path());
        return;
    }
    // Unlike the fonts, the texts must follow the order of LanguagesKeys here.
    _component->setText(LanguagesTexts[entry()]);
    _component->font = headingFont;
    _component->gradient = GradientPreset;
}

}  // namespace cs
