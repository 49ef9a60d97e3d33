#include "scenes/kit/controls_guide.h"

#include "platform/engine.h"
#include "scenes/kit/containers.h"
#include "scenes/kit/labels.h"

namespace cs::kit {

namespace {

constexpr Vec2 capSize{96, 46};

struct Binding {
    const char* action;
    std::string_view keys;
    Icon touchButton;
};

// Two to a line.
constexpr Binding bindings[] = {
    {"controls.throttle", "W", Icon::Throttle}, {"controls.handbrake", "Space", Icon::Handbrake},
    {"controls.brake", "S", Icon::Brake},       {"controls.view", "C", Icon::Camera},
    {"controls.left", "A", Icon::Left},         {"controls.reset", "R", Icon::Restart},
    {"controls.right", "D", Icon::Right},       {"controls.pause", "Esc", Icon::Pause},
};

void addBinding(Widget table, const Binding& binding) {
    const Widget line = row(table);
    const Widget cap = row(line).on(theme::raised).width(capSize.x).height(capSize.y).aligned(Align::Centre);
    if (table.engine().input().touchScreen()) {
        icon(cap, binding.touchButton);
    } else {
        label(cap, Phrase::verbatim(binding.keys), theme::strong);
    }
    label(line, binding.action).tinted(theme::ink).grow();
}

}  // namespace

Widget controlsGuide(Widget parent) {
    const Widget guide = panel(parent).named("controls").gap(theme::wideGap);
    heading(guide, Icon::Controls, "controls.title");

    const Widget table = grid(guide, 2);
    for (const Binding& binding : bindings) addBinding(table, binding);

    const Widget tip = row(guide).on(theme::inset).padded(theme::gap);
    badge(tip, Icon::Drift);
    const Widget words = column(tip).gap(theme::hairGap).grow();
    label(words, "controls.drift_title", theme::strong);
    label(words, "controls.drift");
    return guide;
}

}  // namespace cs::kit
