/*
 * Explains the controls as a table of caps with their actions, followed by a tip on drifting.
 * controlsGuide builds its lines from bindingLine, which in turn puts a bindingCap before the
 * words.
 */
#include "scenes/kit/controls_guide.h"

#include "platform/engine.h"
#include "scenes/kit/containers.h"
#include "scenes/kit/labels.h"

namespace cs::kit {

namespace {

constexpr Vec2 capSize{96, 46};

}  // namespace

Widget bindingCap(Widget parent, const Binding& binding) {
    // A fixed size for all caps, so "W" and "Space" take equal room and the words beside them line
    // up.
    const Widget cap =
        row(parent).on(theme::raised).width(capSize.x).height(capSize.y).aligned(Align::Centre);
    // Decided when the cap is built: it does not change if the input does later.
    if (parent.engine().input().touchScreen()) {
        icon(cap, binding.touchButton);
    } else {
        label(cap, Phrase::verbatim(binding.key), theme::strong);
    }
    return cap;
}

Widget bindingLine(Widget parent, const Binding& binding) {
    const Widget line = row(parent);
    bindingCap(line, binding);
    label(line, binding.action).tinted(theme::ink).grow();
    return line;
}

Widget controlsGuide(Widget parent) {
    const Widget guide = panel(parent).named("controls").gap(theme::wideGap);
    heading(guide, Icon::Controls, "controls.title");

    const Widget table = grid(guide, 2);
    using namespace bindings;
    // The grid fills line by line in two columns, so the order here pairs throttle with handbrake,
    // brake with view, left with reset, and right with pause.
    for (const Binding& binding : {throttle, handbrake, brake, view, left, reset, right, pause})
        bindingLine(table, binding);

    const Widget tip = row(guide).on(theme::inset).padded(theme::gap);
    badge(tip, Icon::Drift);
    const Widget words = column(tip).gap(theme::hairGap).grow();
    label(words, "controls.drift_title", theme::strong);
    label(words, "controls.drift");
    return guide;
}

}  // namespace cs::kit
