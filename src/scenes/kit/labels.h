#pragma once

#include <variant>

#include "frontend/localisation/phrase.h"
#include "scenes/kit/icon.h"
#include "scenes/kit/widget.h"

namespace cs::kit {

/// What a label says: a phrase, or the name of one in `data/text/`, such as "menu.settings".
class Words {
public:
    Words(const char* name) : Words(std::string(name)) {}
    Words(std::string name) : words_(std::move(name)) {}
    Words(Phrase phrase) : words_(std::move(phrase)) {}

    /// These words with `value` in place of their "{}".
    Words with(std::string value) const;
    Words with(int value) const { return with(std::to_string(value)); }

    Phrase read(Engine& engine) const;

private:
    std::variant<std::string, Phrase> words_;
    std::vector<std::string> values_;
};

// These take the language that is in force when they are first shown.

Widget label(Widget parent, const Words& words, const TextStyle& style = theme::body);
/// A label with `<color>` and `<i>` tags, in the heading font.
Widget richLabel(Widget parent, const Words& words, const TextStyle& style);
/// A heading with an icon before it.
Widget heading(Widget parent, Icon icon, const Words& words);
/// A few quiet words with an icon before them.
Widget note(Widget parent, Icon icon, const Words& words);

// These are for components to fill in, through `text()`.

Widget value(Widget parent, std::string name, const TextStyle& style = theme::heading);
/// A value that is nobody's words in either language, such as a name: only its letters follow the language.
Widget name(Widget parent, std::string name, const TextStyle& style = theme::heading);
/// A value with an icon before it.
Widget figure(Widget parent, std::string name, Icon icon, Color tint,
              const TextStyle& style = theme::heading);
/// A line of a table: an icon and what the value is, and the value at the far end. Returns the value.
Widget fact(Widget parent, std::string name, Icon icon, const Words& words, Color tint = theme::ink);

Widget icon(Widget parent, Icon icon, Color tint = theme::ink, float size = theme::icon);
/// A large icon on a tile, for what a card is about.
Widget badge(Widget parent, Icon which);

}  // namespace cs::kit
