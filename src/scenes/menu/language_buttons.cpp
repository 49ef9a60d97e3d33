/*
 * Builds the English and Russian buttons, both wired to one ChangeLanguage component on the
 * parent, with the enum value cast to int as the argument that tells their presses apart.
 */
#include "scenes/menu/language_buttons.h"

#include "frontend/localisation/translation.h"
#include "scenes/kit/kit.h"

namespace cs {

std::vector<Widget> addLanguageButtons(Widget parent) {
    auto& chooser = parent.add<ChangeLanguage>();
    const auto add = [&](const char* name, const char* words, Language language) {
        return kit::button(parent, name, words)
            .onClick(chooser, &ChangeLanguage::_ChangeLanguage, static_cast<int>(language));
    };
    return {add("language-english", "languages.english", Language::English),
            add("language-russian", "languages.russian", Language::Russian)};
}

}  // namespace cs
