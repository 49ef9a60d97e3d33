/*
 * Builds the New Year page: a column with a card for each winter challenge, and beside it the
 * treat shop. Two tables drive the layout, `challenges` for the first column and `trades` for the
 * shop's cards. One shop component sits on the shop's sheet; the layout functions put the texts
 * and rows they make into its fields and bind its methods to the cards. It must therefore exist
 * before the counts, trades and boxes are laid out. The challenge records and the number of boxes
 * do not pass through it: readouts take them from the store.
 */
#include "common/keys.h"
#include "frontend/menu/panel_switcher.h"
#include "garage/progression/treat_shop.h"
#include "platform/engine.h"
#include "platform/ui/text.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/messages.h"
#include "scenes/kit/press_lock.h"
#include "scenes/kit/readout.h"
#include "scenes/kit/tabs.h"
#include "scenes/menu/departures.h"
#include "scenes/menu/events_panel.h"
#include "scenes/menu/pages.h"
#include "scenes/race/candies.h"

namespace cs {

namespace {

constexpr float lockTime = 0.4f;  ///< Seconds that a trade's button stays locked after its press.
constexpr int casesTab = 2;       ///< Of the shop.

// `scene` serves twice: the scene's index is looked up by it, and it ends the names of the card's
// widgets, as in "play-winter-derby". So it has to match a scene's name and differ between
// entries. `record` is the key of the figure and not the figure itself, which is read from the
// store.
struct Challenge {
    const char* scene;
    const char* mode;
    Icon icon;
    StoreKey<int> record;
    const char* unit;
};

constexpr Challenge challenges[] = {
    {"winter-distance", "winter.distance_mode", Icon::Route, keys::distanceRecord, "winter.metres"},
    {"winter-derby", "winter.derby_mode", Icon::Car, keys::derbyRecord, "race.seconds"},
    {"winter-police", "winter.police_mode", Icon::Police, keys::derbyRecord, "race.seconds"},
};

// `name` makes both the widget's name and the text key: "candies" gives "count-candies" and
// "winter.candies". Renaming a treat therefore needs a text under the new key.
struct Treat {
    const char* name;
    Icon icon;
    Color tint;
    bool sweet = false;  ///< Drawn as a wrapped sweet, for which the icons have no mark.
};

constexpr Treat snowflake{"snowflakes", Icon::Snowflake, theme::fuel};
constexpr Treat candy{"candies", Icon::Candy, Color::hex(0xff6fae), true};
constexpr Treat mandarine{"mandarines", Icon::Mandarine, Color::hex(0xff9a2e)};

/// A treat's mark, of the height of the text beside it.
void addMark(Widget parent, Icon icon, Color tint, bool sweet, const TextStyle& style) {
    // The mark takes its size from the text style, so one treat can stand beside a large count and
    // a small price without a size of its own in the table.
    const float size = theme::iconFor(style);
    if (!sweet) {
        kit::icon(parent, icon, tint, size);
        return;
    }
    // A red and white sweet, as they hang on a New Year's tree.
    const Widget picture = parent.child("sweet", Placement::sized(Vec2(size * 1.7f, size)));
    // The picture is asked for at an aspect of 3 to 2, while its box is 1.7 times as wide as high.
    // For a size of 20 that is a picture of 60 by 40 in a box of 34 by 20, so without `keepAspect`
    // the sweet would be stretched sideways.
    picture.on({.sprite = {candyPicture(parent.engine(), CoinType::_1Red, Size(3 * size, 2 * size))},
                .keepAspect = true});
}

/// A figure after the treat's mark: its `value` is filled in later.
Widget addFigure(Widget parent, std::string name, const Treat& treat, const TextStyle& style) {
    // The whole line is returned and not the value in it. Callers go on from there: `addCount`
    // takes its text for the shop to write to, and `addTrade` sets a fixed price.
    const Widget line = kit::row(parent).named(std::move(name)).gap(theme::tightGap).aligned(Align::Centre);
    addMark(line, treat.icon, treat.tint, treat.sweet, style);
    kit::value(line, "value", style);
    return line;
}

using Trade = void (NewYearCandyShoptwentyfive::*)();

// One card of the shop: the method that its press calls, and what the card shows of the price and
// the gain. `name` only tells the widgets apart, while `gain` is a text key.
struct TradeRow {
    const char* name;
    Trade trade;
    // For display alone: the press calls `trade` without passing these counts. A change of price
    // has to be made both here and in the shop's method, or the card will show another price than
    // the one taken.
    std::vector<std::pair<Treat, int>> costs;
    Icon gainIcon;
    Color gainTint;
    const char* gain;
    bool gainSweet = false;
};

const TradeRow trades[] = {
    {"snowflake",
     &NewYearCandyShoptwentyfive::Trade_to_Snowflake,
     {{candy, 1}, {mandarine, 1}},
     snowflake.icon,
     snowflake.tint,
     "winter.gain_snowflake"},
    {"candy",
     &NewYearCandyShoptwentyfive::Trade_to_Candy,
     {{mandarine, 1}, {snowflake, 1}},
     candy.icon,
     candy.tint,
     "winter.gain_candy",
     true},
    {"mandarine",
     &NewYearCandyShoptwentyfive::Trade_to_Mandarine,
     {{candy, 1}, {snowflake, 1}},
     mandarine.icon,
     mandarine.tint,
     "winter.gain_mandarine"},
    {"money",
     &NewYearCandyShoptwentyfive::Trade_to_Money,
     {{candy, 1}, {mandarine, 1}, {snowflake, 1}},
     Icon::Cash,
     theme::money,
     "winter.gain_money"},
    {"fuel",
     &NewYearCandyShoptwentyfive::Trade_to_Fuel,
     {{candy, 1}, {snowflake, 2}},
     Icon::Fuel,
     theme::fuel,
     "winter.gain_fuel"},
    {"box",
     &NewYearCandyShoptwentyfive::Trade_to_WinterBox,
     {{candy, 3}, {mandarine, 3}, {snowflake, 2}},
     Icon::Gift,
     theme::gold,
     "winter.gain_box"},
};

void addChallenge(Widget parent, const Challenge& challenge) {
    const Widget card = kit::panel(parent).named(fmt::format("challenge-{}", challenge.scene)).grow();
    const Widget line = kit::row(card.padded(theme::gap)).grow().gap(theme::gap).aligned(Align::Centre);
    kit::badge(line, challenge.icon);
    const Widget words = kit::column(line).gap(theme::hairGap).grow();
    kit::label(words, challenge.mode, theme::heading);
    const Widget record = kit::row(words).gap(theme::tightGap).aligned(Align::Start, Align::Centre);
    kit::icon(record, Icon::Trophy, theme::gold, theme::icon);
    kit::label(record, "modes.record", theme::caption);
    // The figure comes from a function of the store, so nothing here has to write it. The lambda
    // copies the key and so does not depend on the `challenge` reference after this function
    // returns.
    kit::value(record, fmt::format("record-{}", challenge.scene), theme::strong)
        .tinted(theme::gold)
        .add<Readout>(
            [key = challenge.record](const Store& store) { return std::to_string(store.get(key)); });
    kit::label(record, challenge.unit, theme::caption);

    // Bare of words, so that the longest mode's name keeps its size on a small screen.
    const Widget play =
        kit::iconButton(line, fmt::format("play-{}", challenge.scene), Icon::Play, theme::hot);
    // The way out wants the scene's index, so the name from the table is turned into one here,
    // while the page is laid out. The loading screen is made in the scene that the card belongs
    // to.
    leadForFree(play, play.engine().scenes().indexOf(challenge.scene),
                kit::loadingScreen(card.object().scene()).root);
}

Widget addCountCell(Widget parent) {
    const Widget cell =
        kit::column(parent).grow().on(theme::inset).padded({theme::tightGap, theme::tightGap});
    return cell.aligned(Align::Centre).gap(theme::hairGap);
}

// Returns the text of the figure so that the shop can keep it and write the number. Until
// something does, the cell has its mark and caption but no count from here.
Ref<Text> addCount(Widget parent, const Treat& treat) {
    const Widget cell = addCountCell(parent);
    Text& count = addFigure(cell, fmt::format("count-{}", treat.name), treat, theme::title).text();
    kit::label(cell, fmt::format("winter.{}", treat.name), theme::smallCaption).centred();
    return count;
}

/// The whole card is the trade's button.
void addTrade(Widget grid, const TradeRow& row, NewYearCandyShoptwentyfive& shop) {
    // The lock lets one press through and then holds the card for `lockTime`. A second tap 0.2 s
    // later is dropped, so a double tap does not trade twice, while one after 0.5 s counts as a
    // new trade.
    const Widget card = kit::lockedBriefly(kit::card(grid, fmt::format("trade-{}", row.name)), lockTime);
    card.height(card.touchSize());
    card.onClick(shop, row.trade);
    // What it costs above what it gives, so that a narrow card keeps the gain's words readable.
    card.padded({theme::gap, theme::tightGap}).gap(theme::hairGap).aligned(Align::Centre, Align::Start);
    const Widget costs = kit::row(card).gap(theme::tightGap).aligned(Align::Start, Align::Centre);
    // The names join the row and the treat, because the same treat is a cost in several rows: the
    // "candy" row makes "cost-candy-mandarines" and "cost-candy-snowflakes", both showing 1.
    for (const auto& [treat, count] : row.costs)
        addFigure(costs, fmt::format("cost-{}-{}", row.name, treat.name), treat, theme::strong)
            .showing(std::to_string(count));
    const Widget gain = kit::row(card).gap(theme::tightGap).aligned(Align::Start, Align::Centre);
    kit::icon(gain, Icon::Right, theme::muted, theme::icon);
    addMark(gain, row.gainIcon, row.gainTint, row.gainSweet, theme::strong);
    kit::label(gain, row.gain, theme::strong).grow();
}

/// Opens the shop on its cases, where the winter boxes are opened.
class LeadsToCases : public Component {
public:
    // The switcher is looked up at the press, since this page is not handed one. Its panels are
    // addressed by their `MenuPanel` index.
    void open() {
        const Ref<PanelTurnOnOff> switcher = scene().find<PanelTurnOnOff>();
        // The events make way at once, and the shop slides in over the menu as if opened from there.
        switcher->Panels[static_cast<int>(MenuPanel::Events)]->setActive(false);
        switcher->_ActivatePanel(static_cast<int>(MenuPanel::Shop));
        // The deferred call below copies this reference, because it runs after `open` has returned
        // and its locals are gone.
        const Ref<Object> shop = switcher->Panels[static_cast<int>(MenuPanel::Shop)];
        // Once its tabs have started, which opens the first.
        after("cases", 0, [shop] { shop->getInChildren<Tabs>()->open(casesTab); });
    }
};

/// The winter boxes: none yet, or how many, with the way to the cases that open them.
void addBoxes(Widget parent, NewYearCandyShoptwentyfive& shop) {
    // Both rows are laid out in full and handed to the shop, which has one field for each state.
    // Neither is hidden here, so which of them is seen is not settled by the layout.
    const Widget none = kit::row(parent)
                            .named("winter-boxes-none")
                            .grow()
                            .gap(theme::tightGap)
                            .aligned(Align::End, Align::Centre);
    kit::icon(none, Icon::Gift, theme::muted, theme::icon);
    kit::label(none, "winter.no_boxes", theme::caption).grow();
    shop._noWinterBoxes = none;

    const Widget some =
        kit::row(parent).named("winter-boxes").grow().gap(theme::tightGap).aligned(Align::End, Align::Centre);
    kit::spacer(some);
    kit::icon(some, Icon::Gift, theme::gold, theme::icon);
    kit::label(some, "winter.boxes", theme::strong);
    kit::value(some, "winter-box-count", theme::strong)
        .tinted(theme::gold)
        .add<Readout>([](const Store& store) { return std::to_string(store.get(keys::winterBoxes)); });
    const Widget open = kit::button(some, "winter-boxes-open", "winter.open_boxes", Icon::Gift);
    // The component is put on the button itself, so it lives as long as the button whose press it
    // answers.
    open.onClick(open.add<LeadsToCases>(), &LeadsToCases::open);
    shop._HaveWinterBoxes = some;
}

/// The candy bags: how many, on a card that opens one.
Ref<Text> addBags(Widget parent, NewYearCandyShoptwentyfive& shop) {
    // Takes the same brief lock as the trades, so that a double tap does not open two bags.
    const Widget card = kit::lockedBriefly(kit::card(parent, "open-bag"), lockTime).grow();
    card.padded({theme::tightGap, theme::tightGap}).aligned(Align::Centre).gap(theme::hairGap);
    card.onClick(shop, &NewYearCandyShoptwentyfive::UnpackCandyBag);
    Text& bags = kit::figure(card, "count-bags", Icon::Bag, theme::gold, theme::title).text();
    kit::label(card, "winter.open_bag", theme::smallCaption).tinted(theme::accent).centred();
    return bags;
}

void addShop(Widget parent) {
    const Widget sheet =
        kit::panel(parent).named("treat-shop").grow().padded(theme::gap).gap(theme::tightGap);
    // Added before anything else on the sheet: the functions below take it by reference, to fill
    // its fields and to bind presses to its methods.
    auto& shop = sheet.add<NewYearCandyShoptwentyfive>();
    shop._Accepted = kit::acceptedMessage("winter.traded");
    shop._Declined = kit::declinedMessage("winter.not_enough");

    kit::heading(sheet, Icon::Shop, "winter.shop");

    const Widget counts = kit::row(sheet).gap(theme::tightGap);
    shop.t_snowflakes = addCount(counts, snowflake);
    shop.t_candies = addCount(counts, candy);
    shop.t_mandarines = addCount(counts, mandarine);
    shop.t_CandyBags = addBags(counts, shop);

    const Widget grid = kit::grid(sheet, 2, theme::tightGap);
    // `addTrade` takes the address of a method from each row, so a new trade needs an entry in
    // `trades` and a method of the shop, but no layout of its own.
    for (const TradeRow& row : trades) addTrade(grid, row, shop);
    addBoxes(kit::row(sheet).grow().aligned(Align::Start, Align::End), shop);
}

}  // namespace

void fillNewYearPage(Widget page, Widget) {
    const Widget line = kit::row(page).grow().gap(theme::gap);
    const Widget left = kit::column(line).grow().gap(theme::tightGap);
    kit::heading(left, Icon::Snowflake, "winter.challenges");
    for (const Challenge& challenge : challenges) addChallenge(left, challenge);
    // The shop's cards hold more than the challenges do, hence the larger factor: beside a column
    // that grows by 1, it gets 1.4 of every 2.4 units of spare width.
    addShop(kit::column(line).grow(1.4f));
}

}  // namespace cs
