/*
 * Builds the map picker, a panel with one postcard showing above a grid of tiles. A tile only
 * writes to the ChosenMap; postcards and markers are shown by conditions that read it back, so no
 * tile has to know its postcard. Both sides use the position in the departures' maps, and an empty
 * optional stands for the random map.
 */
#include "scenes/menu/map_choice.h"

#include "scenes/kit/kit.h"
#include "scenes/kit/watch.h"
#include "scenes/menu/map_card.h"
#include "scenes/menu/pages.h"

namespace cs {

namespace {

constexpr float pictureWidth = 368;
constexpr int tileColumns = 3;
constexpr float tileHeight = 142;
constexpr float nameHeight = 40;  ///< Two lines.
constexpr float skyTint = 0.4f;
constexpr float dieSize = 96;

// The keeper survives a change of scene, so a rebuilt menu finds the earlier choice with its index
// intact. Only when there is none is a new one made, which starts at index 0, the first map.
ChosenMap& findOrAddChoice(Scene& scene) {
    if (const Ref<ChosenMap> kept = scene.find<ChosenMap>()) return *kept;
    Object& keeper = scene.create("chosen-map");
    keeper.keepAcrossScenes();
    return keeper.add<ChosenMap>();
}

// Reads the index anew whenever it is asked. An empty optional equals only another empty one, so
// the random tile and the tile of map 0 are never marked together.
kit::Condition isChosen(ChosenMap& choice, std::optional<int> map) {
    return [choice = Ref(choice), map](const Store&) { return choice->index == map; };
}

ImageStyle skyOf(const MapData& map) {
    const Data sky = map.file["sky"];
    return {.color = sky["zenith"].color().withAlpha(skyTint),
            .gradientTo = sky["horizon"].color().withAlpha(skyTint),
            .cornerRadius = theme::tightGap};
}

/// Every route that the draw may bring, side by side under a die.
Widget addBlankPostcard(Widget parent, const Departures& departures) {
    const Widget card = kit::column(parent).named("postcard-random").gap(theme::tightGap);
    const Widget picture =
        card.child("picture", Placement::sized(postcardSize(pictureWidth))).on(theme::inset);
    const Widget routes = kit::row(picture).filling().padded(theme::tightGap).gap(theme::tightGap);
    for (int index = 0; index < departures.maps.count(); ++index) {
        const MapData& map = *departures.maps[index];
        // Each route grows within the row, so more maps mean narrower outlines and not a wider
        // picture.
        addRouteOutline(routes.child(map.name).grow().on(skyOf(map)), map).filling(theme::tightGap / 2);
    }
    const Widget die = picture.child("die", Placement::sized(Vec2(dieSize))).at(anchor::centre, 0);
    // A radius of half the side, 48 of 96, rounds the square into a disc.
    die.on({.color = theme::night,
            .cornerRadius = dieSize / 2,
            .outline = theme::accentLight,
            .outlineWidth = 2});
    kit::icon(die, Icon::Dice, theme::accentLight, theme::badgeSize);
    kit::label(card, "modes.random_about", theme::heading);
    return card;
}

/// Returns the room for its picture.
Widget addTile(Widget tiles, const std::string& name, const kit::Words& title, ChosenMap& choice,
               std::optional<int> map) {
    const Widget tile =
        kit::card(tiles, "map-" + name).height(tileHeight).onClick(choice, &ChosenMap::choose, map);
    // The picture takes what is left of the tile's fixed height once the name has its 40, so
    // titles of one line and of two leave the outlines equally large.
    const Widget picture = tile.padded(theme::tightGap).gap(theme::hairGap).child("picture").grow();
    kit::label(tile, title, theme::small).tinted(theme::ink).centred().height(nameHeight);
    kit::shownWhile(kit::choiceMarker(tile), isChosen(choice, map));
    return picture;
}

}  // namespace

ChosenMap& addMapChoice(Widget parent, const Departures& departures) {
    ChosenMap& choice = findOrAddChoice(parent.object().scene());
    const Widget panel = kit::panel(parent).named("map-choice").padded(theme::gap).aligned(Align::Stretch);
    // The padding takes one gap on each side, which leaves exactly a picture's width for the
    // postcards.
    panel.width(pictureWidth + 2 * theme::gap).gap(theme::tightGap);
    // Held back until the page has slid in, because the first drawing of a picture builds its map.
    const Widget postcards = kit::column(panel).entering({}, MenuPages::slideTime);
    const Widget tiles = kit::grid(panel, tileColumns, theme::tightGap);

    for (int index = 0; index < departures.maps.count(); ++index) {
        const MapData& map = *departures.maps[index];
        // The postcard and the tile must get the same index, as it is all that links them.
        kit::shownWhile(addPostcard(postcards, map, pictureWidth), isChosen(choice, index));
        const Widget picture = addTile(tiles, map.name, mapTitle(map), choice, index).on(skyOf(map));
        addRouteOutline(picture, map).filling(theme::tightGap / 2);
    }
    kit::shownWhile(addBlankPostcard(postcards, departures), isChosen(choice, std::nullopt));
    kit::icon(addTile(tiles, "random", "modes.random", choice, std::nullopt), Icon::Dice, theme::accentLight,
              theme::badgeSize);
    return choice;
}

}  // namespace cs
