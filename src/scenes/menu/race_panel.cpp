#include "scenes/menu/race_panel.h"

#include "driving/races/clocks.h"
#include "driving/races/difficulty.h"
#include "driving/races/time_attack.h"
#include "frontend/menu/scene_loaders.h"
#include "platform/engine.h"
#include "scenes/kit/controls_guide.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/readout.h"
#include "scenes/maps/map_scene.h"
#include "scenes/menu/difficulty_choice.h"
#include "scenes/menu/map_card.h"

namespace cs {

namespace {

void listSoloGoals(Widget facts, const Asset<MapData>& map) {
    kit::fact(facts, "solo-target", Icon::Target, "modes.target", theme::accentLight)
        .add<Readout>([map](const Store& store) {
            return std::to_string(soloTarget(map->solo.targetScore, difficultyOf(store)));
        });
    kit::fact(facts, "solo-limit", Icon::Clock, "modes.time_limit")
        .showing(minutesAndSeconds(map->solo.timeLimit));
}

void listTimeAttackGoals(Widget facts, const Asset<MapData>& map) {
    kit::fact(facts, "time-to-beat", Icon::Target, "modes.time_to_beat", theme::accentLight)
        .showing(minutesAndSeconds(map->timeAttack.targetTime));
    kit::fact(facts, "time-record", Icon::Trophy, "modes.record").add<Readout>([map](const Store& store) {
        const int record = store.getInt(map->timeAttack.recordKey);
        return record > 0 ? minutesAndSeconds(record) : "—";
    });
    kit::fact(facts, "top-prize", Icon::Cash, "modes.top_prize", theme::money)
        .showing(std::to_string(GetmoneyTAmode::_money_got_lose3));
}

struct Mode {
    const char* name;
    const char* scenePrefix;  ///< The map's name completes it.
    Icon icon;
    const char* title;
    const char* about;
    void (*listGoals)(Widget facts, const Asset<MapData>& map);
};

constexpr Mode modes[] = {
    {"solo", "solo-", Icon::Drift, "modes.solo", "modes.solo_about", listSoloGoals},
    {"time-attack", "time-", Icon::Clock, "modes.time_attack", "modes.time_attack_about",
     listTimeAttackGoals},
};

/// Tells the player where they are going, and how to drive there.
Widget addLoadingScreen(Scene& scene, const Mode& mode, const MapData& map) {
    const kit::Overlay loading = kit::loadingScreen(scene, "loading", mapPicture(scene.engine(), map));
    const Widget titles = kit::column(loading.content.width(theme::sheetWidth)).gap(0);
    kit::label(titles, mode.title, theme::display);
    kit::label(titles, mapTitle(map), theme::tagline).centred();
    kit::controlsGuide(loading.content);
    return loading.root;
}

void addModeCard(Widget parent, const Mode& mode, const Asset<MapData>& map) {
    const Widget card = kit::card(parent, mode.name).grow().padded(theme::wideGap);
    const Widget header = kit::row(card);
    kit::badge(header, mode.icon);
    kit::label(header, mode.title, theme::heading);
    kit::label(card, mode.about);
    kit::divider(card);
    mode.listGoals(kit::column(card).gap(theme::tightGap).grow(), map);
    kit::callToAction(card, "modes.drive", Icon::Play);

    auto& loader = card.add<OpenInvShop>();
    loader._index = parent.engine().scenes().indexOf(mode.scenePrefix + map->name);
    loader._lool = addLoadingScreen(parent.object().scene(), mode, *map);
    card.onClick(loader, &OpenInvShop::_LoadScene);
}

}  // namespace

void fillRacePanel(Widget content) {
    const Asset<MapData> map = loadMap(content.engine(), "beach");
    addMapCard(content, *map);

    const Widget choices = kit::column(content).grow();
    addDifficultyChoice(choices, map->solo.targetScore);
    const Widget cards = kit::row(choices).grow();
    for (const Mode& mode : modes) addModeCard(cards, mode, map);
}

}  // namespace cs
