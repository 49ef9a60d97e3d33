/*
 * Builds the page on which the player chooses the map for a room. One number drives it, the
 * picker's `selectedSceneIndex`: a click on a tile passes that tile's scene index to the picker,
 * and the postcards and choice markers show themselves while the index is theirs. The picker and
 * the loader are therefore created before the tiles and the start button that bind to them. The
 * start button then calls the loader, which has a reference to the picker.
 */
#include "frontend/helpers/switches.h"
#include "multiplayer/room/map_picker.h"
#include "multiplayer/room/room_screen.h"
#include "platform/engine.h"
#include "scenes/kit/inputs.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/watch.h"
#include "scenes/maps/map_scene.h"
#include "scenes/menu/departures.h"
#include "scenes/menu/map_card.h"
#include "scenes/menu/showroom.h"
#include "scenes/rooms/room_scene.h"

namespace cs {

namespace {

// The postcards, the blank in their place and the panel around them all take their size from this,
// so they change together.
constexpr float pictureWidth = 400;
constexpr int tileColumns = 3;
constexpr float tileHeight = 104;
constexpr float regionWidth = 160;

// The condition is tested long after this call, so it keeps a `Ref` to the picker and a copy of
// the index. It ignores the store, because the choice lives in the picker.
kit::Condition isChosen(SceneMultiplayerManagement& picker, int scene) {
    return [picker = Ref(picker), scene](const Store&) { return picker->selectedSceneIndex == scene; };
}

void addRegionPicker(Widget bar) {
    kit::label(bar, "rooms.region", theme::caption);
    kit::dropdown(bar.child("region-picker-holder").width(regionWidth), "region-picker")
        .object()
        .add<ChangeSelectedRegion>();
}

/// Holds the postcard's place until a map is chosen.
void addBlankPostcard(Widget postcards, SceneMultiplayerManagement& picker) {
    const Widget blank =
        kit::column(postcards).named("postcard-none").height(postcardSize(pictureWidth).y).on(theme::inset);
    blank.padded(theme::wideGap).aligned(Align::Centre, Align::Centre);
    kit::icon(blank, Icon::Map, theme::muted, theme::largeIcon);
    kit::label(blank, "rooms.rooms_about").tinted(theme::muted).centred();
    // A newly made picker holds the index that stands for no choice. Reading it from there keeps
    // the blank right if that default changes.
    const int none = SceneMultiplayerManagement{}.selectedSceneIndex;
    kit::shownWhile(blank, isChosen(picker, none));
}

// Adds a map's two halves: the large postcard, shown while the map is chosen, and the small tile
// that chooses it. The postcard and the tile's marker test the same index, so they switch
// together.
void addMapTile(Widget tiles, Widget postcards, const MapData& map, int scene,
                SceneMultiplayerManagement& picker) {
    kit::shownWhile(addPostcard(postcards, map, pictureWidth), isChosen(picker, scene));
    const Widget tile = kit::card(tiles, "room-map-" + map.name)
                            .height(tileHeight)
                            .onClick(picker, &SceneMultiplayerManagement::SelectThis, scene);
    const Widget picture = tile.padded(theme::tightGap).gap(theme::hairGap).child("picture").grow();
    picture.on(theme::inset);
    addRouteOutline(picture, map).filling(theme::tightGap / 2);
    kit::label(tile, mapTitle(map), theme::small).tinted(theme::ink).centred();
    kit::shownWhile(kit::choiceMarker(tile), isChosen(picker, scene));
}

}  // namespace

void buildRoomMaps(Scene& scene) {
    const Widget screen = addShowroom(scene).screen;
    Engine& engine = scene.engine();
    // Made before the buttons, because both the way back and the start button are given it.
    const Widget loading = kit::loadingScreen(scene).root;

    const Widget page = kit::column(screen.child("rooms-page").filling(theme::margin)).gap(theme::gap);
    const Widget bar = kit::topBar(page);
    leadForFree(kit::iconButton(bar, "back", Icon::Back).shortcut(Key::Escape),
                engine.scenes().indexOf("menu"), loading);
    kit::label(bar, "rooms.choose_map", theme::title);
    kit::spacer(bar);
    addRegionPicker(bar);

    Object& logic = scene.create("Map picker");
    auto& picker = logic.add<SceneMultiplayerManagement>();
    auto& loader = logic.add<SceneMultiplayerLoader>();
    loader._manager = picker;

    // The width is one picture plus the padding on both sides, so a postcard fits the panel
    // exactly.
    const Widget panel = kit::panel(kit::row(page))
                             .named("room-maps")
                             .padded(theme::gap)
                             .gap(theme::tightGap)
                             .width(pictureWidth + 2 * theme::gap)
                             .entering(theme::fromLeft);
    const Widget postcards = kit::column(panel);
    addBlankPostcard(postcards, picker);
    const Widget tiles = kit::grid(panel, tileColumns, theme::tightGap);
    for (const char* name : raceMaps) {
        // The index is that of the scene named after the map, so a map called "port" goes with
        // "room-port". A map added to `raceMaps` needs a scene named this way as well as its data.
        addMapTile(tiles, postcards, *loadMap(engine, name),
                   engine.scenes().indexOf(fmt::format("room-{}", name)), picker);
    }

    const Widget go = kit::heroButton(screen, "room-go", "rooms.go", Icon::Play)
                          .width(theme::menuWidth)
                          .at(anchor::bottomRight)
                          .entering(theme::fromBelow)
                          .shortcut(Key::Enter);
    picker._create = go.button();
    go.onClick(loader, &SceneMultiplayerLoader::_LoadScene);
    // The start button has two handlers, the loader's and this one, which switches on the loading
    // screen.
    auto& showLoading = go.add<onoffgenius>();
    showLoading._obj = loading;
    go.onClick(showLoading, &onoffgenius::_On);
}

}  // namespace cs
