/*
 * Hangs a round gift badge on a widget and leaves its visibility to the given condition.
 */
#include "scenes/kit/hint.h"

#include "scenes/kit/labels.h"

namespace cs::kit {

namespace {

constexpr float hintSize = 28;

}  // namespace

Widget prizeHint(Widget opener, std::string name, Condition waiting) {
    const Widget hint = opener.child(std::move(name), Placement::sized(Vec2(hintSize)));
    // The negative gap pushes the badge out over the corner, and a radius as large as the badge
    // makes it round.
    hint.at(anchor::topRight, -theme::tightGap)
        .on({.color = theme::accent, .cornerRadius = hintSize, .shadow = theme::accent.withAlpha(0.5f)});
    icon(hint, Icon::Gift, theme::ink, theme::body.size);
    return shownWhile(hint, std::move(waiting));
}

}  // namespace cs::kit
