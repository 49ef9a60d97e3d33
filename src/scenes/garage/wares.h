#pragma once

#include "garage/inventory/select_buttons.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/watch.h"
#include "scenes/menu/showroom.h"

// What the garage's pages share: how a car or a wheel set is named, pictured and selected.

namespace cs {

/// "Stock", "Tune 1", "Tune 2", or "Unique" for a car of one level.
kit::Words levelName(Engine& engine, const CarVariant& car);
kit::Words wheelName(const WheelSet& set);
/// The shop and the price, or what it is a prize for.
kit::Words whereToGet(const CatalogueItem& item);

kit::Condition isOwned(const CatalogueItem& item);
kit::Condition isChosen(Engine& engine, const CarVariant& car);
kit::Condition isChosen(const WheelSet& set);

/// A panel down the left of a page, which leaves the car on show in sight.
Widget addSidePanel(Widget page);

/// It scrolls if its tiles do not fit.
Widget addTileGrid(Widget parent, int columns);

// Pictures take the spare length of their row or column.
Widget addPicture(Widget parent, const CarVariant& car);
Widget addPicture(Widget parent, const WheelSet& set);
// A small card with the picture and the name.
Widget addTile(Widget parent, std::string name, const CarVariant& car);
Widget addTile(Widget parent, std::string name, const WheelSet& set);
/// A line at the foot of a tile.
Widget addTileNote(Widget tile, Icon icon, const kit::Words& words, Color tint);
/// That line for something that is not owned yet.
Widget addPriceNote(Widget tile, const CatalogueItem& item);
Widget addBuyButton(Widget parent, std::string name, int price);

// Each has `button` select the item and put it on show. `lock` is shown while the item is not owned, as of
// when `holder` is switched on.
SelectButton& addSelector(Widget holder, Widget button, Widget lock, const CarVariant& car,
                          const Showroom& showroom);
SelectButton& addSelector(Widget holder, Widget button, Widget lock, const WheelSet& set,
                          const Showroom& showroom);

// Each fills `slot` with a select button while the item is owned, and with a mark once it is the chosen one.
SelectButton& addChoice(Widget slot, std::string name, Widget lock, const CarVariant& car,
                        const Showroom& showroom);
SelectButton& addChoice(Widget slot, std::string name, Widget lock, const WheelSet& set,
                        const Showroom& showroom);

/// A flat plate that fills `slot` and says how things stand.
Widget addPlate(Widget slot, std::string name, Icon icon, const kit::Words& words, Color tint);

}  // namespace cs
