/*
 * Builds a row of tiles, one for each control in a table, and connects the use of that control to
 * two listeners: the tile's tick and the judge's counter. Driving controls are polled in the
 * physics step by a small component on the tile, while the view control uses the click event of
 * its HUD button. Both sources end up as one event reference, so the wiring after that is the
 * same.
 */
#include "scenes/tutorials/checklist.h"

#include "frontend/helpers/switches.h"
#include "scenes/kit/controls_guide.h"
#include "scenes/kit/kit.h"
#include "scenes/race/cue.h"
#include "scenes/race/race_theme.h"

namespace cs {

namespace {

constexpr float tileWidth = 108;
constexpr float tickSize = 30;

// One row of the checklist. `name` forms both the label's key and the name of the mark, `count` is
// the judge's method to call, and `held` picks the flag to poll.
struct Item {
    const char* name;
    kit::Binding binding;
    void (Control_Learning::*count)();
    bool CarControls::*held;  ///< Null for the view, which is clicked.
};

constexpr Item items[] = {
    {"throttle", kit::bindings::throttle, &Control_Learning::_Count_Gas, &CarControls::throttle},
    {"left", kit::bindings::left, &Control_Learning::_Count_Left, &CarControls::left},
    {"right", kit::bindings::right, &Control_Learning::_Count_right, &CarControls::right},
    {"handbrake", kit::bindings::handbrake, &Control_Learning::_Count_Handbrake, &CarControls::handbrake},
    {"brake", kit::bindings::brake, &Control_Learning::_Count_Brake, &CarControls::reverse},
    {"view", kit::bindings::view, &Control_Learning::_Count_View, nullptr}};

/// Raises its event in every physics step in which the car's control is held.
class WhileHeld : public Component {
public:
    WhileHeld(Ref<PlayerController> car, bool CarControls::*control) : car_(car), control_(control) {}

    Event<> event;

private:
    void onStep() override {
        // Fires on each step while the flag is set, not once per press. Holding the throttle for
        // 50 steps calls the judge's counter 50 times, so its counts measure time held.
        if (car_->readControls().*control_) event();
    }

    Ref<PlayerController> car_;
    bool CarControls::*control_;
};

// Adds the hidden mark and the switch that reveals it. The switch sits on the tile, not on the
// mark, which is inactive until the first use.
onoffgenius& addTick(Widget tile, const Item& item) {
    const Widget mark = tile.child(fmt::format("used-{}", item.name)).filling().hidden().entering({});
    mark.on({.color = theme::money.withAlpha(0.2f),
             .cornerRadius = theme::controlRadius,
             .outline = theme::money,
             .outlineWidth = 3});
    const Widget disc =
        mark.child("tick", Placement::sized(Vec2(tickSize))).at(anchor::topRight, -theme::hairGap);
    kit::icon(disc.on({.color = theme::night, .cornerRadius = tickSize}), Icon::Check, theme::money,
              tickSize);
    addSoundCue(mark, Sound::Notice);

    auto& tick = tile.add<onoffgenius>();
    tick._obj = mark;
    return tick;
}

}  // namespace

void addChecklist(const Race& race, Control_Learning& judge) {
    race.hud.scoreBoard.hidden();
    const Widget list = kit::row(race.hud.root).named("checklist").gap(theme::tightGap / 2);
    list.at(anchor::top, theme::hudMargin);
    for (const Item& item : items) {
        const Widget tile = kit::column(list).on(theme::glass).width(tileWidth).gap(theme::tightGap);
        tile.padded({0, theme::tightGap}).aligned(Align::Start, Align::Centre);
        kit::bindingCap(tile, item.binding);
        kit::label(tile, fmt::format("tutorials.check_{}", item.name), theme::caption).tinted(theme::ink);

        // The reference stays valid after the loop because the event belongs to a component in the
        // scene. A null `held` selects the button, whose event comes once per click.
        Event<>& used = item.held ? tile.add<WhileHeld>(race.car.controller, item.held).event
                                  : race.hud.view.button().onClick;
        used.bind(addTick(tile, item), &onoffgenius::_On);
        used.bind(judge, item.count);
    }
}

}  // namespace cs
