/*
 * Fills a page with a scrolling grid of the wheel sets that can be bought. Each offer is a cell
 * with two tiles, one that buys and one that fits, and the Store decides which is seen. The shop
 * component must exist before the offers, as they register their buying tiles with it.
 */
#include "garage/catalogue/wheel_shop.h"
#include "platform/engine.h"
#include "scenes/garage/pages.h"
#include "scenes/garage/wares.h"
#include "scenes/kit/messages.h"

namespace cs {

namespace {

constexpr int tilesAcross = 3;

/// Once the set is bought, a tile that fits it takes the place of the one that sold it.
void addOffer(Widget cell, const WheelSet& set, WheelShop& shop, const Showroom& showroom) {
    const Widget item = addTile(cell, "buy-wheels-" + set.type, set).filling();
    addPriceNote(item, set);
    item.onClick(shop, WheelShop::purchaseOf(set));
    shop.items[set.type] = item;

    const Widget owned =
        kit::shownWhile(addTile(cell, "fit-wheels-" + set.type, set).filling(), isOwned(set));
    // The fitting tile is both holder and button, and the buying tile serves as its lock, so it
    // gives way once the set is owned.
    addSelector(owned, owned, item, set, showroom);
    kit::shownWhile(addTileNote(owned, Icon::Wrench, "garage.fit", theme::accentLight),
                    std::not_fn(isChosen(set)));
    kit::shownWhile(addTileNote(owned, Icon::Check, "garage.fitted", theme::muted), isChosen(set));
    kit::shownWhile(kit::choiceMarker(owned), isChosen(set));
}

}  // namespace

void fillWheelShop(Widget page, const Showroom& showroom) {
    auto& shop = page.add<WheelShop>();
    shop._Accept = kit::acceptedMessage("garage.wheels_bought");
    shop._Decline = kit::declinedMessage();

    const Widget tiles = addTileGrid(addSidePanel(page), tilesAcross);
    for (const WheelSet& set : catalogue(page.engine())->wheels) {
        // The purchase doubles as a test: a set without one gets no cell, so the grid has no
        // holes.
        if (WheelShop::purchaseOf(set)) addOffer(tiles.child("offer"), set, shop, showroom);
    }
}

}  // namespace cs
