/*
 * Builds the race panel: the choice of map, the choice of difficulty and a card for each of three
 * modes. A Mode record gives a card its name, icon, words and facts, and the prefix by which its
 * scenes are found. The cards share one ChosenMap, which the facts read for their values and the
 * click handlers read for the scene to open. Solo and time attack start from the card itself,
 * while the duel's card opens a dialog whose start button does that.
 */
#include "scenes/menu/race_panel.h"

#include "driving/races/clocks.h"
#include "driving/races/difficulty.h"
#include "driving/races/duel_start.h"
#include "driving/races/time_attack.h"
#include "frontend/helpers/switches.h"
#include "garage/progression/fuel_loaders.h"
#include "garage/progression/payouts.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/readout.h"
#include "scenes/menu/dialogs.h"
#include "scenes/menu/difficulty_choice.h"
#include "scenes/menu/fuel_panel.h"
#include "scenes/menu/map_choice.h"
#include "scenes/menu/rival_choice.h"

namespace cs {

namespace {

constexpr float factsWidth = 270;
constexpr float startWidth = 116;

/// What a mode asks and offers on the chosen map.
class Facts {
public:
    // Keeps its own copy of the list of maps, and a reference to the choice, which may change
    // after the panel is built.
    Facts(Widget table, const Departures& departures, ChosenMap& choice)
        : table(table), maps_(departures.maps), choice_(choice) {}

    Widget table;

    /// Adds a line whose value depends on the map.
    void add(std::string name, Icon icon, const kit::Words& words, Color tint,
             std::string (*reading)(const MapData&, const Store&)) const {
        // The lambda takes copies of the members and not `this`, because the Facts object is a
        // temporary of addModeCard and is gone once the card is built.
        kit::fact(table, std::move(name), icon, words, tint)
            .add<Readout>([maps = maps_, choice = choice_, reading](const Store& store) {
                // With no map chosen there is nothing to read, and the line shows a question mark.
                // Otherwise the index must lie within the list of maps.
                return choice->index ? reading(*maps[*choice->index], store) : "?";
            });
    }

private:
    List<Asset<MapData>> maps_;
    Ref<ChosenMap> choice_;
};

// The prize depends on the rating and not on the map, so this goes round Facts::add and shows a
// figure even when no map is chosen.
void addWinPrizeFact(Widget table) {
    kit::fact(table, "win-pays", Icon::Cash, "modes.prize", theme::money)
        .add<Readout>([](const Store& store) { return std::to_string(winPayout(store.get(keys::rating))); });
}

// The readings are passed as plain function pointers, so the lambdas here can capture nothing and
// work only from the map and the store.
void listSoloFacts(const Facts& facts) {
    facts.add("solo-target", Icon::Target, "modes.target", theme::accentLight,
              [](const MapData& map, const Store& store) {
                  // The map's own score is adjusted by the stored difficulty, so the target
                  // depends on both.
                  return std::to_string(soloTarget(map.solo.targetScore, difficultyOf(store)));
              });
    facts.add("solo-limit", Icon::Clock, "modes.time_limit", theme::ink,
              [](const MapData& map, const Store&) { return minutesAndSeconds(map.solo.timeLimit); });
    addWinPrizeFact(facts.table);
}

void listTimeAttackFacts(const Facts& facts) {
    facts.add("time-to-beat", Icon::Target, "modes.time_to_beat", theme::accentLight,
              [](const MapData& map, const Store&) { return minutesAndSeconds(map.timeAttack.targetTime); });
    facts.add("time-record", Icon::Trophy, "modes.record", theme::ink,
              [](const MapData& map, const Store& store) {
                  const int record = store.getInt(map.timeAttack.recordKey);
                  // A stored value of 0 or less counts as no record and shows a dash, not a time.
                  return record > 0 ? minutesAndSeconds(record) : "—";
              });
    // A constant, so it is written once and needs no Readout.
    kit::fact(facts.table, "top-prize", Icon::Cash, "modes.top_prize", theme::money)
        .showing(std::to_string(GetmoneyTAmode::_money_got_lose3));
}

void listDuelFacts(const Facts& facts) {
    addRivalClassFact(facts.table);
    facts.add("duel-limit", Icon::Clock, "modes.time_limit", theme::ink,
              [](const MapData& map, const Store& store) {
                  // The rating decides which of the map's limits applies, so timerGrade must give
                  // an index within timeLimits.
                  return minutesAndSeconds(map.duel.timeLimits[timerGrade(store.get(keys::rating))]);
              });
    addWinPrizeFact(facts.table);
}

struct Mode {
    const char* name;
    const char* scenes;  ///< What the names of its scenes begin with.
    Icon icon;
    std::string_view words;  ///< Its title; with "_about", its description.
    void (*listFacts)(const Facts&);
};

constexpr Mode solo{"solo", "solo", Icon::Drift, "modes.solo", listSoloFacts};
constexpr Mode timeAttack{"time-attack", "time", Icon::Clock, "modes.time_attack", listTimeAttackFacts};
constexpr Mode duel{"duel", "rival", Icon::Rival, "modes.duel", listDuelFacts};

/// Looks like the button, and tells the fare. It is the whole card that is pressed.
void addStartSign(Widget card) {
    const Widget sign = kit::column(card).on(theme::hot).width(startWidth).gap(theme::hairGap);
    kit::icon(sign.aligned(Align::Centre, Align::Centre), Icon::Play, theme::ink, theme::largeIcon);
    kit::label(sign, "modes.drive", theme::strong);
    // The fare is fixed text and does not follow a change of the fuel that a race takes.
    kit::figure(sign, "fare", Icon::Fuel, theme::ink, theme::caption).tinted(theme::ink).showing("−1");
}

// Only builds the card. The caller gives the returned widget its click: a start for solo and time
// attack, a dialog for the duel.
Widget addModeCard(Widget parent, const Mode& mode, const Departures& departures, ChosenMap& choice) {
    const Widget card = kit::card(parent, mode.name).grow();
    const Widget line = kit::row(card).grow().gap(theme::wideGap);
    const Widget words = kit::column(line).grow().gap(theme::tightGap).aligned(Align::Centre);
    kit::heading(words, mode.icon, std::string(mode.words));
    kit::label(words, std::string(mode.words) + "_about");
    mode.listFacts(
        {kit::column(line).width(factsWidth).gap(theme::hairGap).aligned(Align::Centre), departures, choice});
    addStartSign(line);
    return card;
}

/// The loader has no panel of its own to show, so its message brings the fuel panel with it.
Template refusal(Ref<Object> fuelPanel) {
    Template message = noFuelMessage();
    // Wraps the message's own build step. The old function is copied into the lambda before the
    // assignment replaces it, so the inner call runs the original and not this lambda again.
    message.build = [build = message.build, fuelPanel](Object& object) {
        build(object);
        object.add<PhantomLancer>()._other = fuelPanel;
    };
    return message;
}

/// Has `button` start that mode on the chosen map, or on a random one.
void startOnClick(Widget button, const Mode& mode, const Departures& departures, ChosenMap& choice) {
    // Both openers sit on the button, and the handler picks one at the moment of the click, so a
    // map chosen after the panel was built still counts.
    auto& anywhere = button.add<OpenRandomScene>();
    anywhere._index = departures.scenesOf(mode.scenes);
    anywhere._lool = departures.loadingScreens;
    anywhere._useF = true;
    anywhere._NoFuelPanel = departures.status.fuelPanel;

    auto& there = button.add<OpenSceneFromAnother>();
    there.fuel = departures.status.fuel;
    there._NoFuelMessage = refusal(departures.status.fuelPanel);

    // The two openers are captured by reference, which holds because they live on the same button
    // as this handler. The choice is captured as a Ref.
    button.button().onClick.add(there, [&anywhere, &there, choice = Ref(choice)] {
        if (!choice->index) return anywhere._LoadScene();
        // The scene and the loading screen are taken by the same index: a choice of 2 opens the
        // third scene behind the third screen. Both lists must therefore follow the order of the
        // maps.
        there._index = anywhere._index[*choice->index];
        there._lool = anywhere._lool[*choice->index];
        there._LoadScene();
    });
}

}  // namespace

void fillRacePanel(Widget content, Widget dialogs, const Departures& departures) {
    // Comes first, because the facts and the handlers below keep a reference to the choice that it
    // returns.
    ChosenMap& choice = addMapChoice(content, departures);
    const Widget modes = kit::column(content).grow();
    addDifficultyChoice(modes);
    // The braces hold copies of the two modes that last only as long as the loop, so nothing that
    // a widget keeps may refer to `mode`.
    for (const Mode& mode : {solo, timeAttack})
        startOnClick(addModeCard(modes, mode, departures, choice), mode, departures, choice);

    // A duel needs its rival first, so the openers go on the dialog's start button and not on the
    // card.
    const RivalChoice rival = addRivalChoice(dialogs);
    opening(rival.root, addModeCard(modes, duel, departures, choice));
    startOnClick(rival.start, duel, departures, choice);
}

}  // namespace cs
