/*
 * Fills the two classic inventory pages with grids of tiles. Cars are split into one group per
 * level, each filled lazily and opened by a tab that calls the matching method of `showcars`.
 * Wheel sets share one grid, and their markers are handed to the inventory component by type. A
 * press on a tile also calls the spawner for that level, or the wheel changer.
 */
#include "garage/catalogue/wheel_shop.h"
#include "platform/engine.h"
#include "scenes/garage/pages.h"
#include "scenes/garage/wares.h"
#include "scenes/kit/tabs.h"

// The classic inventory lays everything out at once, where the browser turns from one thing to the next.

namespace cs {

namespace {

constexpr int carsAcross = 3;
constexpr int wheelsAcross = 4;

/// Covers the tile in `cell`, and keeps presses from it.
Widget addNotOwnedMarker(Widget cell, std::string name, const CatalogueItem& item) {
    const Widget marker = cell.child(std::move(name))
                              .filling()
                              .on({.color = theme::dimmed, .cornerRadius = theme::controlRadius});
    kit::icon(marker, item.price ? Icon::Lock : Icon::Gift, theme::gold)
        .at(anchor::topRight, theme::tightGap);
    return marker;
}

void fillLevelGroup(Widget group, int level, const Showroom& showroom) {
    const Widget tiles = addTileGrid(group, carsAcross);
    tiles.object().get<Grid>()->padding.right = theme::gap;  // For the scroll bar.
    for (const CarVariant& car : catalogue(group.engine())->variants) {
        if (car.level != level) continue;
        const std::string id = fmt::format("{}-{}", car.model, car.level);
        const Widget cell = tiles.child("cell");
        const Widget tile = addTile(cell, "choose-" + id, car).filling();
        // The marker over a car that is not owned brings its own dimming, so the tile must not add
        // a second layer.
        tile.button().dimsWhenLocked = false;
        kit::shownWhile(kit::choiceMarker(tile), isChosen(group.engine(), car));
        addSelector(cell, tile, addNotOwnedMarker(cell, "not-owned-" + id, car), car, showroom);
        // There is a spawner for each level, so `level` must be a valid index into `spawners`.
        tile.onClick(*showroom.spawners[level], &CarSpawner::okay);
    }
}

}  // namespace

void fillClassicCars(Widget page, const Showroom& showroom) {
    // Indexed by level through member pointers: level 1 stores its group in `_tune1` and its tab
    // calls `_Select_Tune1`. A further level would need a row here.
    constexpr struct {
        Ref<Object> showcars::*group;
        void (showcars::*select)();
    } levels[] = {{&showcars::_stock, &showcars::_Select_Stock},
                  {&showcars::_tune1, &showcars::_Select_Tune1},
                  {&showcars::_tune2, &showcars::_Select_Tune2}};

    auto& groups = page.add<showcars>();
    const Widget panel = addSidePanel(page);
    const Widget bar = kit::row(panel).height(panel.touchSize()).gap(theme::tightGap);
    const Widget area = panel.child("groups").grow();
    // The first model stands in for all when the tabs are made. It must have every level, or the
    // cars of a level it lacks would have no group to appear in.
    for (const CarVariant& example : catalogue(page.engine())->models[0].levels) {
        const int level = example.level;
        const Ref<Object> group = kit::lazyPage(area, fmt::format("group-{}", level), [=](Widget group) {
            fillLevelGroup(group, level, showroom);
        });
        groups.*levels[level].group = group;
        const Widget tab = kit::tab(bar, fmt::format("level-{}", level), levelName(page.engine(), example));
        tab.onClick(groups, levels[level].select);
        kit::shownWhile(kit::tabMarker(tab), [group](const Store&) { return group->activeSelf(); });
    }
}

void fillClassicWheels(Widget page, const Showroom& showroom) {
    auto& inventory = page.add<inventorycheckwhichwheelswasbought>();
    const Widget tiles = addTileGrid(addSidePanel(page), wheelsAcross);
    for (const WheelSet& set : catalogue(page.engine())->wheels) {
        const Widget cell = tiles.child("cell");
        const Widget tile = addTile(cell, "choose-wheels-" + set.type, set).filling();
        kit::shownWhile(kit::choiceMarker(tile), isChosen(set));
        showroom.showOnClick(tile, set);
        tile.onClick(*showroom.wheels, &menuwheelschange::okay);
        // A set with an empty ownership key needs no purchase to be recorded, so it gets neither a
        // marker nor an entry in the map.
        if (!set.ownershipKey.empty())
            inventory.markers[set.type] = addNotOwnedMarker(cell, "not-owned-" + set.type, set);
    }
}

}  // namespace cs
