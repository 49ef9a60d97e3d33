/*
 * Builds the car shop: a tab for each class, within it a tile for each model, and behind each tile
 * the offers for that model's levels. A single `carshop` component serves all the classes and
 * collects the offers that can be bought, each with its button. Pressing such a button runs the
 * purchase and then refreshes the button that selects the car.
 */
#include "garage/catalogue/car_shop.h"
#include "platform/engine.h"
#include "scenes/garage/class_lock.h"
#include "scenes/garage/pages.h"
#include "scenes/garage/wares.h"
#include "scenes/kit/messages.h"
#include "scenes/kit/tabs.h"

namespace cs {

namespace {

constexpr int tilesAcross = 3;
constexpr float classTabWidth = 92;
constexpr float factsWidth = 170;
constexpr float slotWidth = 190;

void addFacts(Widget offer, const CarVariant& car, const CarVariant& stock) {
    const Widget facts = kit::column(offer).width(factsWidth).gap(theme::hairGap).aligned(Align::Centre);
    kit::label(facts, levelName(offer.engine(), car), theme::heading);
    kit::note(facts, Icon::Speed, kit::Words("garage.kmh").with(car.settings->_max_speed));
    kit::note(facts, Icon::Drift, kit::Words("garage.drift_of").with(car.settings->_drift_value));
    // Only a tuned level with a price can carry this note, and it shows while the stock car is not
    // owned. At level 0 the car is the stock car itself, so there is nothing to buy first.
    if (car.level > 0 && car.price) {
        kit::shownWhile(kit::label(facts, "garage.stock_first", theme::smallCaption).tinted(theme::gold),
                        std::not_fn(isOwned(stock)));
    }
}

/// One level of a model. Once it is bought, the button that selects it takes the place of its price.
void addOffer(Widget parent, const CarVariant& car, const CarVariant& stock, carshop& shop,
              const Showroom& showroom) {
    const Widget offer =
        kit::row(parent).grow().on(theme::inset).padded({theme::gap, theme::hairGap}).gap(theme::tightGap);
    addPicture(offer, car);
    addFacts(offer, car, stock);

    const std::string id = fmt::format("{}-{}", car.model, car.level);
    const Widget slot = offer.child("slot", Placement::sized({slotWidth, offer.touchSize()}));
    const Widget buy = car.price ? addBuyButton(slot, "buy-" + id, *car.price).filling()
                                 : addPlate(slot, "buy-" + id, Icon::Gift, whereToGet(car), theme::gold);
    SelectButton& select = addChoice(slot, "select-" + id, buy, car, showroom);

    // `purchaseOf` may give a null member pointer. Such a car keeps its plate or price but is not
    // registered with the shop, and a press buys nothing.
    if (const carshop::Purchase purchase = carshop::purchaseOf(car)) {
        // A car without a price has a plate here instead of a buy button. It must be made
        // clickable first, because the next two statements need a button on it.
        if (!car.price) kit::clickable(buy, buy.object().name);
        shop.offers.push_back({car, buy.button()});
        // The purchase comes before the refresh, so that the select button looks at ownership
        // after the car has been bought.
        buy.onClick(shop, purchase).onClick(select, &SelectButton::refresh);
    }
}

Widget addModelTile(Widget parent, const CarVariant& stock) {
    const Widget tile = addTile(parent, "model-" + stock.model, stock);
    // The two notes have opposite conditions, so a tile shows either that the car is owned or what
    // it costs.
    kit::shownWhile(addTileNote(tile, Icon::Check, "garage.owned", theme::muted), isOwned(stock));
    kit::shownWhile(addPriceNote(tile, stock), std::not_fn(isOwned(stock)));
    return tile;
}

Widget addClassPage(Widget parent, CarClass carClass, carshop& shop, const Showroom& showroom) {
    const Widget page = kit::row(parent).filling();
    const Widget tiles = addTileGrid(page, tilesAcross).grow(4);
    const Widget details = page.child("details").grow(5);

    auto& models = page.add<Tabs>();
    for (const CatalogueModel& model : catalogue(page.engine())->models) {
        // `carClass` is optional, and an empty one differs from every class, so special cars
        // appear on no page of the shop.
        if (model.carClass != carClass) continue;
        const Widget offers = kit::column(details).filling().gap(theme::tightGap);
        kit::label(offers, Phrase::verbatim(model.name), theme::title).named("model-name");
        for (const CarVariant& car : model.levels) addOffer(offers, car, model.levels[0], shop, showroom);
        models.add(addModelTile(tiles, model.levels[0]), offers);
    }
    // Has to come after the tiles and offers, because the lock covers only what the page holds by
    // then.
    addClassLock(page, carClass);
    return page;
}

}  // namespace

void fillCarShop(Widget page, const Showroom& showroom) {
    auto& shop = page.add<carshop>();
    shop._accepted = kit::acceptedMessage("garage.car_bought");
    shop._declined = kit::declinedMessage();

    const Widget panel = kit::row(page).on(theme::panel).padded(theme::gap).entering(theme::fromLeft);
    const Widget classBar = kit::column(panel).width(classTabWidth).gap(theme::tightGap);
    kit::label(classBar, "garage.class", theme::caption).centred();
    const Widget classPages = panel.child("classes").grow();

    auto& classes = panel.add<Tabs>();
    for (const CarClass carClass : carClasses) {
        const std::string letter{letterOf(carClass)};
        classes.add(kit::tab(classBar, "class-" + letter, Phrase::verbatim(letter)),
                    addClassPage(classPages, carClass, shop, showroom));
    }
}

}  // namespace cs
