/*
 * Builds the Halloween page: the candy counts with the way into the night yard, the trades, and
 * the cars sold for candy. All of it works on one CandyShop, which sits on a hidden holder while
 * the columns are built. The columns give the shop its count texts and the cards of the hot rod,
 * and their buttons call its purchase methods. Only then is the holder switched on. The tables at
 * the top of each section describe the rows; the helpers turn them into widgets.
 */
#include <algorithm>

#include "driving/events/candy.h"
#include "driving/events/candy_shop.h"
#include "garage/catalogue/catalogue.h"
#include "platform/engine.h"
#include "scenes/garage/wares.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/messages.h"
#include "scenes/kit/press_lock.h"
#include "scenes/kit/screens.h"
#include "scenes/menu/departures.h"
#include "scenes/menu/events_panel.h"
#include "scenes/race/candies.h"

namespace cs {

namespace {

constexpr std::string_view nightYard = "halloween";
constexpr float lockTime = 0.6f;  ///< Seconds that a purchase's button stays locked after its press.
constexpr float candySize = 64;
constexpr float columnWidth = 300;

// What the page needs to know of one candy colour, with the shop's field that receives the text of
// its count.
struct Colour {
    CoinType type;
    const char* word;
    Ref<Text> CandyShop::*count;
};

// addCandy looks a colour up by the value of its CoinType, so the rows must stay in the order of
// that enum.
constexpr Colour colours[] = {{CoinType::_1Red, "red", &CandyShop::candy_red},
                              {CoinType::_2Purple, "purple", &CandyShop::candy_purple},
                              {CoinType::_3Lime, "lime", &CandyShop::candy_lime}};

/// A sweet of the given colour: the three sweets, of which the colour display shows the one.
Widget addCandy(Widget parent, CoinType colour, float size = candySize) {
    const Widget holder = parent.child("candy", Placement::sized(Vec2(size)));
    auto& display = holder.add<CandyCollectortripleSSS>();
    // The display is told its colour here and gets the three pictures in the loop below.
    display._Vallet = colour;
    for (const auto& [type, sweet] : {std::pair{CoinType::_1Red, &display.red},
                                      {CoinType::_2Purple, &display.purple},
                                      {CoinType::_3Lime, &display.lime}}) {
        const Widget picture =
            holder.child(fmt::format("sweet-{}", colours[static_cast<int>(type)].word), Placement::fill());
        // Drawn at twice the size on the page: 128 for a sweet of 64, and 72 for the 36 of a
        // price.
        picture.on({.sprite = {candyPicture(parent.engine(), type, Size(static_cast<int>(2 * size)))},
                    .keepAspect = true});
        *sweet = picture.object();
    }
    return holder;
}

/// A price in candy, with the sweet after the number.
Widget addPrice(Widget button, CoinType colour, int price) {
    const Widget line = kit::row(button).gap(theme::hairGap).aligned(Align::Centre, Align::Centre);
    kit::label(line, Phrase::verbatim(std::to_string(price)), theme::heading);
    addCandy(line, colour, 36);
    return line;
}

/// A button that pays or grants: locked by its press, and open again a moment later.
template <class Method>
Widget addBuy(Widget parent, const std::string& name, CandyShop& shop, Method method, CoinType colour,
              int price) {
    // The lock stops a second press within lockTime from paying twice. The name is given to the
    // row and to the clickable alike.
    const Widget button = kit::lockedBriefly(kit::clickable(kit::row(parent).named(name), name), lockTime);
    button.on(theme::raised).padded({theme::gap, theme::tightGap}).aligned(Align::Centre, Align::Centre);
    button.height(parent.touchSize());
    addPrice(button, colour, price);
    // The method takes no price. The number on the button is for show, and what is paid is up to
    // the shop's method.
    button.onClick(shop, method);
    return button;
}

bool sceneExists(Engine& engine, std::string_view name) {
    return std::ranges::any_of(engine.scenes().all(),
                               [&](const SceneEntry& entry) { return entry.name == name; });
}

/// The way into the night yard, once the game has it.
void addNightYard(Widget panel) {
    Engine& engine = panel.engine();
    // Checked before the scene's index is asked for. Without the scene, the panel ends after the
    // candy note and its spacer, with no button.
    if (!sceneExists(engine, nightYard)) return;
    kit::label(panel, "halloween.play_note", theme::small);
    const Widget play = kit::primaryButton(panel, "night-yard", "halloween.play", Icon::Night);
    play.height(theme::largeTouchSize);
    // This loading screen is made for the night yard alone and has no map picture. The button then
    // loads the scene without fuel.
    leadForFree(play, engine.scenes().indexOf(nightYard), kit::loadingScreen(panel.object().scene()).root);
}

void addCounts(Widget page, CandyShop& shop) {
    const Widget panel = kit::panel(page).width(columnWidth).padded(theme::gap).gap(theme::tightGap);
    kit::heading(panel, Icon::Night, "halloween.your_candy");
    for (const Colour& colour : colours) {
        const Widget line = kit::row(panel).gap(theme::tightGap).aligned(Align::Start, Align::Centre);
        line.named(std::string("candy-") + colour.word).height(candySize);
        addCandy(line, colour.type);
        kit::label(line, std::string("halloween.") + colour.word, theme::strong).grow();
        const Widget count = kit::value(line, std::string("candy-count-") + colour.word, theme::heading);
        count.tinted(candyTint(colour.type));
        // The shop writes the number into this text, so it must be set before the shop is switched
        // on.
        shop.*colour.count = count.text();
    }
    kit::label(panel, "halloween.candy_note", theme::small);
    kit::spacer(panel);
    addNightYard(panel);
}

// One exchange of candy for cash or fuel. `buy` takes no arguments, so price and reward only label
// the row; a change to either must be made in the shop's method too.
struct Trade {
    const char* name;
    CoinType colour;
    int price;
    Icon icon;
    kit::Words reward;
    Color tint;
    void (CandyShop::*buy)();
};

void addTrades(Widget page, CandyShop& shop) {
    // The first row, for instance, shows 5 red candies for 10000 cash, and its press calls
    // _Buy_from_5_red_10000_money.
    const Trade trades[] = {
        {"cash-red", CoinType::_1Red, 5, Icon::Cash, kit::Words("halloween.trade_cash").with(10000),
         theme::money, &CandyShop::_Buy_from_5_red_10000_money},
        {"cash-purple", CoinType::_2Purple, 3, Icon::Cash, kit::Words("halloween.trade_cash").with(12500),
         theme::money, &CandyShop::_Buy_from_3_purple_12500_money},
        {"fuel-lime", CoinType::_3Lime, 2, Icon::Fuel, "halloween.trade_fuel", theme::fuel,
         &CandyShop::_Buy_from_2_lime_10_fuel},
    };
    const Widget panel = kit::panel(page).width(columnWidth).padded(theme::gap).gap(theme::tightGap);
    kit::heading(panel, Icon::Shop, "halloween.trades");
    for (const Trade& trade : trades) {
        const Widget line = kit::row(panel).gap(theme::tightGap).aligned(Align::Start, Align::Centre);
        line.height(candySize + theme::gap);
        kit::icon(line, trade.icon, trade.tint);
        kit::label(line, trade.reward, theme::strong).grow().tinted(trade.tint);
        addBuy(line, std::string("trade-") + trade.name, shop, trade.buy, trade.colour, trade.price)
            .width(110);
    }
    kit::spacer(panel);
}

// One car for candy. `level` is an index into the model's levels, and `price` is only what the
// button shows, as in Trade.
struct Offer {
    std::string model;
    int level;
    CoinType colour;
    int price;
    void (CandyShop::*buy)();
};

/// A car for candy: its picture, its name and level, and the price, or a mark once it is owned.
Widget addOffer(Widget parent, const std::string& name, const kit::Words& title, const Offer& offer,
                CandyShop& shop) {
    Engine& engine = parent.engine();
    const CatalogueModel& model = catalogue(engine)->model(offer.model);
    const CarVariant& car = model.levels[offer.level];
    const Widget card = kit::column(parent).named(name).filling(theme::gap).gap(theme::tightGap);
    kit::label(card, title, theme::caption);
    addPicture(card, car);
    const Widget line = kit::row(card).gap(theme::tightGap).aligned(Align::Start, Align::Centre);
    const Widget words = kit::column(line).grow().gap(theme::hairGap);
    kit::label(words, Phrase::verbatim(model.name), theme::heading);
    kit::label(words, levelName(engine, car), theme::strong).tinted(theme::muted);
    // The button and the owned mark share this slot. They have opposite conditions, so the mark
    // takes the button's place when the car is bought.
    const Widget slot = line.child("slot").width(130).height(parent.touchSize());
    const Widget buy = addBuy(slot, "buy-" + name, shop, offer.buy, offer.colour, offer.price).filling();
    const kit::Condition owned = isOwned(car);
    kit::shownWhile(buy, std::not_fn(owned));
    kit::shownWhile(addPlate(slot, "owned-" + name, Icon::Check, "garage.owned", theme::money), owned);
    return card;
}

void addCars(Widget page, CandyShop& shop) {
    const Widget rod = kit::panel(page).grow();
    // The three levels of one model, each with its own colour and price. The fields below are in
    // the same order, since one index serves both.
    const Offer levels[] = {{"ember", 0, CoinType::_1Red, 10, &CandyShop::_Buy_Hot_Rod_stock},
                            {"ember", 1, CoinType::_2Purple, 15, &CandyShop::_Buy_Hot_Rod_tune1},
                            {"ember", 2, CoinType::_3Lime, 25, &CandyShop::_Buy_Hot_Rod_tune2}};
    Ref<Object> CandyShop::*const offers[] = {&CandyShop::_stock_hotRod, &CandyShop::_tune1_hotRod,
                                              &CandyShop::_tune2_hotRod};
    for (int level = 0; level < 3; ++level) {
        // The three cards fill the same panel and so lie in the same place. Each is given to the
        // shop through its own field.
        shop.*offers[level] =
            addOffer(rod, "hot-rod-" + std::to_string(level), "halloween.hot_rod", levels[level], shop)
                .object();
    }
    // A single offer with a panel to itself, so its card is not handed to the shop.
    const Widget supercar = kit::panel(page).grow();
    addOffer(supercar, "supercar", "halloween.supercar",
             {"vespro-hex", 0, CoinType::_3Lime, 75, &CandyShop::_Buy_Lamborgini_Egoista}, shop);
}

}  // namespace

void fillHalloweenPage(Widget page, Widget) {
    // Switched on once its widgets are there; it reads the counts then, and each time the page opens.
    const Widget holder = page.child("candy-shop").hidden();
    auto& shop = holder.add<CandyShop>();
    // The four popups that the shop may need are set before any button is tied to it.
    shop._Accept = kit::acceptedMessage("halloween.accepted");
    shop._Declined = kit::declinedMessage("halloween.declined");
    shop._Full = kit::infoMessage("halloween.full", Icon::Fuel);
    shop._CarIsOpened = kit::infoMessage("halloween.car_opened", Icon::Check);

    const Widget shelves = kit::row(page).filling().gap(theme::gap);
    addCounts(shelves, shop);
    addTrades(shelves, shop);
    addCars(shelves, shop);
    // Must come after addCounts and addCars, which set the shop's texts and cards; switched on
    // earlier, it would find those fields empty.
    holder.object().setActive(true);
}

}  // namespace cs
