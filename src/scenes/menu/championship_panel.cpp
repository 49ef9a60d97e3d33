/*
 * Builds the championship page and its dialogs around one championate component, which sits on
 * `dialogs`. fillChampionshipPanel creates it first, because each helper then stores widgets in
 * its members or binds buttons to its methods. The `stages` table maps a race's index to the
 * members for its pictures, scenes and mark. Starting and continuing pass through EnteringTheRace,
 * which takes the fuel before the series moves on. Giving up passes through a dialog, and the
 * verdicts are message templates that open dialogs built beforehand.
 */
#include "scenes/menu/championship_panel.h"

#include "driving/races/championship_menu.h"
#include "frontend/helpers/destroyers.h"
#include "frontend/helpers/switches.h"
#include "garage/progression/fuel.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/readout.h"
#include "scenes/menu/dialogs.h"
#include "scenes/menu/fuel_panel.h"
#include "scenes/menu/map_card.h"
#include "scenes/menu/pages.h"
#include "scenes/menu/rival_choice.h"
#include "scenes/race/cue.h"

namespace cs {

namespace {

// The component has its own number for this panel. If the menu's order changes, the build stops
// here instead of the series working with the wrong panel.
static_assert(static_cast<int>(MenuPanel::Championship) == championate::panelIndex);

constexpr float pictureWidth = 362;
constexpr float stagger = 0.2f;  ///< Seconds from one picture's entrance to the next.
constexpr float factsWidth = 330;
constexpr float emblemSize = 120;

// One row for each race, in the order they are driven. fillChampionshipPanel indexes the table up
// to championate::races, so raising that count calls for a new row here.
constexpr struct Stage {
    List<Ref<Object>> championate::*pictures;
    List<int> championate::*scenes;
    Ref<Object> championate::*mark;
} stages[] = {{&championate::_rivals1_maps, &championate::_rivals1, &championate::_completed_1_race},
              {&championate::_rivals2_maps, &championate::_rivals2, &championate::_completed_2_race},
              {&championate::_rivals3_maps, &championate::_rivals3, &championate::_completed_3_race}};

// Both the rules and the verdict of a won series use this, so the two always show the same sum for
// the same difficulty.
std::string prizeIn(const Store& store) {
    // With no difficulty stored, the first duel stores the easy one.
    return std::to_string(championshipPrize(storedDifficulty(store).value_or(Difficulty::Easy)));
}

void addStage(Widget parent, int index, championate& series, const Departures& departures) {
    const Stage& stage = stages[index];
    const std::string name = fmt::format("stage-{}", index + 1);
    const Widget card = kit::panel(parent).named(name).grow().padded(theme::gap).gap(theme::tightGap);
    const Widget header = kit::row(card).height(theme::margin);
    kit::label(header, kit::Words("championship.race").with(index + 1), theme::tagline).grow();
    // Hidden until the race is won. The component holds the reference and does the switching.
    const Widget mark = kit::row(header).named(name + "-won").gap(theme::tightGap).hidden();
    kit::icon(mark, Icon::Check, theme::money);
    kit::label(mark, "championship.passed", theme::strong).tinted(theme::money);
    series.*stage.mark = mark;

    // The first picture waits for the page's slide; the later ones follow 0.2 and 0.4 seconds
    // after it.
    const Widget postcards =
        kit::column(card).entering(theme::fromBelow / 2.0f, MenuPages::slideTime + index * stagger);
    // Every map gets its postcard in each stage, all of them hidden and in the order of
    // departures.maps. The component can then bring up the one for a rival's map without building
    // anything.
    for (const Asset<MapData>& map : departures.maps)
        (series.*stage.pictures).push_back(addPostcard(postcards, *map, pictureWidth).hidden());
    series.*stage.scenes = departures.scenesOf("championship");
}

void addRules(Widget parent, championate& series) {
    const Widget rules = kit::column(parent).grow().gap(theme::tightGap).aligned(Align::Centre);
    const Widget prize = kit::row(rules);
    kit::icon(prize, Icon::Trophy, theme::gold, theme::badgeSize);
    kit::value(prize, "championship-prize", theme::display).tinted(theme::money).add<Readout>(prizeIn);
    kit::label(rules, "championship.about");

    const Widget table = kit::column(parent).width(factsWidth).on(theme::inset).padded({theme::gap, 0});
    const Widget won =
        kit::note(table.gap(theme::tightGap).aligned(Align::Centre), Icon::Finish, "championship.won");
    kit::spacer(won);
    // The count starts empty and is filled by the component; the fixed total stands next to it as
    // a text of its own.
    series._count_of_completed_races = won.child("races-won").add<RichText>("", theme::heading);
    kit::value(won, "races").showing(fmt::format("/ {}", championate::races));
    addRivalClassFact(table);
    // Written out by hand, not read from EnteringTheRace, so a change of the fare has to be made
    // here too.
    kit::fact(table, "fare", Icon::Fuel, "championship.fare", theme::fuel).showing("−1");
}

/// A button that takes the fuel for a race, and only then has the series enter it.
Widget addEntryButton(Widget parent, const char* name, const char* words, championate& series,
                      void (championate::*enter)(), const Departures& departures) {
    const Widget button = kit::primaryButton(parent, name, words, Icon::Play);
    auto& fare = button.add<EnteringTheRace>();
    fare._NoFuel = noFuelMessage();
    fare._NoFuelPanel = departures.status.fuelPanel;
    // The click goes to the fare, and `enter` is reached only through onPaid. Binding the button
    // straight to the series would start a race without payment.
    fare.onPaid.bind(series, enter);
    return button.onClick(fare, &EnteringTheRace::_EnteringTheRace);
}

void addButtons(Widget parent, championate& series, const Departures& departures) {
    const Widget buttons = kit::column(parent).width(factsWidth).aligned(Align::Centre);
    series._accept_button = addEntryButton(buttons, "championship-start", "championship.start", series,
                                           &championate::_Accept_Turnir, departures);
    // Continuing and giving up share one column, so the component can switch them together, as the
    // counterpart to the start button. Continuing has a fare of its own, so later races cost fuel
    // as well.
    const Widget running = kit::column(buttons).gap(theme::tightGap).hidden();
    addEntryButton(running, "championship-continue", "championship.continue", series,
                   &championate::_Continue_Turnir, departures);
    // This only asks. The series is left by the confirm button of the give-up dialog.
    kit::button(running, "give-up", "championship.give_up")
        .onClick(series, &championate::_Select_Your_Choise);
    series._continue_turnir = running;
}

Widget addGiveUpDialog(Widget dialogs, championate& series) {
    const auto [root, content] = kit::modal(dialogs, "give-up-dialog");
    kit::label(content, "championship.give_up_title", theme::title);
    kit::label(content, "championship.give_up_about");
    const Widget buttons = kit::row(content);
    kit::button(buttons, "give-up-confirm", "championship.give_up")
        .grow()
        .onClick(series, &championate::_Exit_From_Competitive);
    // Only the staying button is passed to closing(). Confirming calls the series alone, with
    // nothing here that shuts the dialog.
    closing(root, kit::primaryButton(buttons, "give-up-cancel", "championship.stay").grow());
    return root;
}

/// A message that brings up a dialog on how the series ended: "championship-won" or "championship-lost".
Template addVerdict(Widget dialogs, bool won) {
    // The word goes into the dialog's name and its text keys: a win gives "championship-won" and
    // "championship.won_title".
    const std::string outcome = won ? "won" : "lost";
    const auto [root, content] = kit::modal(dialogs, "championship-" + outcome);
    addSoundCue(root, won ? Sound::Win : Sound::Lose);
    kit::icon(content, won ? Icon::Trophy : Icon::Finish, won ? theme::gold : theme::accent, emblemSize);
    kit::label(content, "championship." + outcome + "_title", theme::title).centred();
    kit::label(content, "championship." + outcome + "_about").centred();
    if (won) {
        const Widget prize = kit::figure(content, "prize-paid", Icon::Cash, theme::money, theme::display);
        prize.aligned(Align::Centre).tinted(theme::money).add<Readout>(prizeIn);
    }
    closing(root, kit::primaryButton(content, "verdict-close", "menu.ok")).shortcut(Key::Enter);

    // The dialog is built once, now; the lambda runs later, for each message made from the
    // template. It points the message at the dialog and adds a timer that removes the message, so
    // the dialog has to outlive it.
    return {"verdict", [dialog = Ref(root.object())](Object& message) {
                message.add<PhantomLancer>()._other = dialog;
                message.add<DestroyingByTimer>();
            }};
}

}  // namespace

void fillChampionshipPanel(Widget content, Widget dialogs, const Departures& departures,
                           PanelTurnOnOff& switcher) {
    // On `dialogs` and not on `content`, next to the windows that it opens.
    auto& series = dialogs.add<championate>();
    series._Animations = switcher;
    series._loadscreens = departures.loadingScreens;
    series._Choise_Competitve = addGiveUpDialog(dialogs, series);
    series._msg_Completed_Turnir = addVerdict(dialogs, true);
    series._msg_Losed_Turnir = addVerdict(dialogs, false);

    const Widget page = kit::column(content).grow();
    const Widget races = kit::row(page);
    for (int index = 0; index < championate::races; ++index) addStage(races, index, series, departures);

    const Widget footer = kit::row(page).grow().on(theme::panel).padded(theme::wideGap).gap(theme::wideGap);
    addRules(footer, series);
    addButtons(footer, series, departures);
}

}  // namespace cs
