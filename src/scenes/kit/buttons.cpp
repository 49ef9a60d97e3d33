/*
 * Composes the kit's buttons in two steps: buttonFace or a container makes the look, then
 * clickable adds the Button, the name and the click sound. Widgets are styled before they are
 * returned, and callers chain their own handlers and changes onto the result.
 */
#include "scenes/kit/buttons.h"

#include "frontend/helpers/press_effects.h"
#include "frontend/settings/sound.h"
#include "scenes/kit/containers.h"

namespace cs::kit {

namespace {

constexpr float markerIconSize = 20;

Widget buttonFace(Widget parent, const Words& words, std::optional<Icon> which, const ImageStyle& surface,
                  const TextStyle& letters = theme::heading) {
    const Widget widget =
        row(parent).on(surface).height(parent.touchSize()).padded({theme::wideGap, 0}).aligned(Align::Centre);
    if (which) icon(widget, *which, theme::ink, theme::iconFor(letters));
    label(widget, words, letters);
    return widget;
}

}  // namespace

Widget clickable(Widget widget, std::string name) {
    widget.add<Button>();
    // The `buttons` component is looked up among the parents and dereferenced at once, so the
    // widget must already hang below one when this is called.
    return widget.named(std::move(name)).onClick(*widget.object().getInParents<buttons>(), &buttons::_Play);
}

Widget primaryButton(Widget parent, std::string name, const Words& words, std::optional<Icon> icon) {
    return clickable(buttonFace(parent, words, icon, theme::hot), std::move(name));
}

Widget heroButton(Widget parent, std::string name, const Words& words, Icon icon) {
    // Replaces the ordinary touch height that buttonFace has set.
    return clickable(buttonFace(parent, words, icon, theme::hot, theme::title).height(theme::largeTouchSize),
                     std::move(name));
}

Widget button(Widget parent, std::string name, const Words& words, std::optional<Icon> icon) {
    return clickable(buttonFace(parent, words, icon, theme::raised), std::move(name));
}

Widget iconButton(Widget parent, std::string name, Icon which, const ImageStyle& surface) {
    const Widget widget = parent.child({}, Placement::sized(Vec2(parent.touchSize()))).on(surface);
    // Half the side of the square, which leaves a quarter free all round.
    icon(widget, which, theme::ink, parent.touchSize() / 2);
    return clickable(widget, std::move(name));
}

Widget link(Widget parent, std::string name, const Words& words) {
    const Widget widget = row(parent).height(parent.touchSize()).padded({theme::gap, 0});
    label(widget, words, theme::caption).tinted(theme::ink).text().outline = theme::dimmed;
    return clickable(widget, std::move(name));
}

Widget card(Widget parent, std::string name) {
    const Widget widget = clickable(column(parent).on(theme::raised).padded(theme::gap), std::move(name));
    auto& shrink = widget.add<rectViewLolMap>();
    shrink.changeScaleOnPressed = true;
    auto& pointer = widget.add<EventTrigger>();
    pointer.addEntry(PointerEventKind::Down)
        .add(shrink, [&shrink, button = Ref(widget.button())](const PointerEventData&) {
            // Asked at the moment of the press, so a card whose button is disabled does not
            // shrink.
            if (button->interactable) shrink.ButtonDown();
        });
    // Bound without that test, so a card disabled while held down is still released.
    pointer.addEntry(PointerEventKind::Up).bind(shrink, &rectViewLolMap::ButtonUp);
    return widget;
}

Widget callToAction(Widget card, const Words& words, Icon icon) {
    // Just a face without a Button of its own: the press is left to the card.
    return buttonFace(card, words, icon, theme::hot);
}

Widget choiceMarker(Widget option) {
    // The name is taken now, so `option` must have its final one: "fit" gives "fit-chosen". It
    // starts hidden, and a caller shows it, for instance through shownWhile.
    const Widget marker = option.child(option.object().name + "-chosen").filling().hidden();
    marker.on(theme::marked);
    icon(marker, Icon::Check, theme::accentLight, markerIconSize).at(anchor::topRight, theme::tightGap);
    return marker;
}

}  // namespace cs::kit
