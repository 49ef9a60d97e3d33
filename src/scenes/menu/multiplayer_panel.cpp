/*
 * Turns a fixed table of ways to play together into cards, each with a map's picture, a title, a
 * description and a scene to enter. A new way needs only a line in the table, provided that its
 * texts, its map and its scene exist.
 */
#include "scenes/menu/multiplayer_panel.h"

#include "platform/engine.h"
#include "scenes/kit/kit.h"
#include "scenes/lobby/lobby_scenes.h"
#include "scenes/maps/map_scene.h"
#include "scenes/menu/departures.h"
#include "scenes/menu/map_card.h"
#include "scenes/menu/pages.h"

namespace cs {

namespace {

constexpr float cardWidth = 520;

struct Way {
    const char* name;   ///< Of the card.
    const char* scene;  ///< Where it leads.
    Icon icon;
    const char* words;  ///< Its title; with "_about", its description.
    const char* map;    ///< Whose postcard it shows.
};

constexpr Way ways[] = {{"multiplayer-rooms", "room-maps", Icon::Map, "rooms.rooms", "beach"},
                        {"multiplayer-lobby", "lobby-start", Icon::People, "rooms.lobby", lobbyMap}};

bool exists(const SceneLoader& scenes, std::string_view name) {
    return std::ranges::any_of(scenes.all(), [&](const SceneEntry& entry) { return entry.name == name; });
}

}  // namespace

void fillMultiplayerPanel(Widget content) {
    // One loading screen serves all the cards.
    const Widget loading = kit::loadingScreen(content.object().scene()).root;
    const SceneLoader& scenes = content.engine().scenes();
    for (const Way& way : ways) {
        // A way whose scene is not in the loader's list gets no card, so indexOf below is asked
        // only for names that are there.
        if (!exists(scenes, way.scene)) continue;
        const Widget card = kit::card(content, way.name).width(cardWidth).gap(theme::tightGap);
        const Asset<MapData> map = loadMap(content.engine(), way.map);
        // Lower than a full postcard: 520 across gives 292.5, and 0.7 of that is 204.75. The
        // picture waits for the slide to end, as drawing it first builds the map.
        card.child("picture")
            .height(postcardSize(cardWidth).y * 0.7f)
            .on({.cornerRadius = theme::controlRadius, .sprite = {mapPicture(content.engine(), *map)}})
            .entering({}, MenuPages::slideTime);
        kit::heading(card, way.icon, way.words);
        kit::label(card, std::string(way.words) + "_about");
        kit::spacer(card);
        kit::callToAction(card, "rooms.enter", Icon::Play);
        leadForFree(card, scenes.indexOf(way.scene), loading);
    }
}

}  // namespace cs
