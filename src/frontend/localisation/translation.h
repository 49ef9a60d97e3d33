#pragma once

#include <string>

#include "common/keys.h"
#include "platform/ui/text.h"

// A widget takes its language once, so a change shows from the next scene load on.

namespace cs {

/// A component that knows the keys of the languages. Its other lists run parallel to them.
class Multilingual : public Component {
public:
    List<std::string> LanguagesKeys{std::string(keys::english.name), std::string(keys::russian.name)};

protected:
    /// Which of the first two keys is present, the first one before the second.
    std::optional<int> chosenEntry() const;
    int entry() const { return chosenEntry().value_or(0); }
};

/// A row of language buttons.
class ChangeLanguage : public Multilingual {
public:
    /// Chooses the language with that index in `LanguagesKeys`.
    void _ChangeLanguage(int LanguagesKeysCount);
};

/// Gives the text on its object the language's font.
class FontByLanguage : public Multilingual {
public:
    List<Font> LanguagesFonts;

protected:
    /// Returns whether there is a text.
    bool applyFont();

    Ref<Text> _component;
};

/// Changes only the font, and logs which language it found.
class ChangeFont : public FontByLanguage {
    void onCreate() override;
};

class TranslateText : public FontByLanguage {
public:
    List<std::string> LanguagesTexts;
    bool useTexts = true;

private:
    void onCreate() override;
};

/// Translates a rich text. That is set in the heading font, whatever the language.
class TranslateRichText : public Multilingual {
public:
    List<std::string> LanguagesTexts;
    std::optional<ColorGradient> GradientPreset;

private:
    void onStart() override;

    Ref<RichText> _component;
};

}  // namespace cs
