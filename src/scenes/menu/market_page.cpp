/*
 * Fills the market page from the "market" data: a bar with the player's reputation and a
 * countdown, over a winter and a spring stock of cards. The items are read first, and an item's
 * position in that list identifies it from then on, both in the market script's lists and in the
 * number that a buy button passes to _Buy. The stocks name items by id, which is turned into that
 * position. Faces, buttons and plates are then shown by conditions on the Store, so a purchase
 * changes the page without its being built again.
 */
#include "common/fuel_tank.h"
#include "garage/progression/market.h"
#include "platform/engine.h"
#include "scenes/garage/wares.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/messages.h"
#include "scenes/kit/watch.h"
#include "scenes/menu/dialogs.h"
#include "scenes/menu/goods.h"
#include "scenes/menu/shop_pages.h"

namespace cs {

namespace {

constexpr int cardsAcross = 3;
constexpr float factsWidth = 176;

struct MarketItem {
    std::string id;
    Goods goods;
    int price;
};

std::vector<MarketItem> readItems(Engine& engine, const Data& file) {
    std::vector<MarketItem> items;
    for (const Data& entry : file["item"].items(1))
        items.push_back({entry["id"].text(), readGoods(engine, entry), entry["price"].integer(1)});
    return items;
}

// Callers use the result to index the items straight away, so this relies on fail not returning:
// for an unknown id the position would be one past the end. If two items share an id, the first is
// found.
int indexOf(const std::vector<MarketItem>& items, const Data& id) {
    const auto found = std::ranges::find(items, id.text(), &MarketItem::id);
    if (found == items.end()) id.fail("is no item of the market");
    return static_cast<int>(found - items.begin());
}

// Counted goods can be bought again and again, so they never pass for owned. The key is copied
// into the condition, which outlives the list of items that it came from.
kit::Condition isOwned(const MarketItem& item) {
    if (item.goods.counted()) return [](const Store&) { return false; };
    return [key = item.goods.key](const Store& store) { return store.has(key); };
}

Widget addPriceButton(Widget slot, const MarketItem& item) {
    // The price is a bare number, so it goes in verbatim and not as the key of a translation.
    const Widget button = kit::button(slot, "market-buy-" + item.id,
                                      Phrase::verbatim(std::to_string(item.price)), Icon::Reputation)
                              .filling();
    button.object().get<Image>()->outline = theme::gold;
    return button.gap(theme::tightGap).tinted(theme::gold);
}

/// An item's picture, what it is, and its button. Once a car or a set of wheels is owned, it says so instead.
Widget addFace(Widget card, const MarketItem& item, int index, BlackMarketMainScript& market) {
    Engine& engine = card.engine();
    const Widget face = kit::row(card).named("market-item-" + item.id).grow().gap(theme::gap);
    addGoodsPicture(face, item.goods);

    const Widget facts = kit::column(face).width(factsWidth).gap(theme::hairGap);
    kit::label(facts, goodsName(engine, item.goods), theme::heading).text().wrap = true;
    kit::label(facts, goodsDetail(engine, item.goods), theme::strong).tinted(theme::muted);
    kit::spacer(facts);
    // The buy button and the owned plate share this slot, whose fixed height keeps the face from
    // shifting when one replaces the other.
    const Widget slot = facts.child("slot").height(facts.touchSize());
    const Widget buy = addPriceButton(slot, item).onClick(market, &BlackMarketMainScript::_Buy, index);
    if (item.goods.kind == Goods::Kind::Fuel) {
        // Fuel can be bought repeatedly, but the button is out of use while the tank is full.
        kit::usableWhile(buy,
                         [](const Store& store) { return FuelTank::unitsIn(store) < FuelTank::capacity; });
    }
    if (!item.goods.counted()) {
        // The two conditions are exact opposites, so either the price or the plate is shown, never
        // both.
        kit::shownWhile(buy, std::not_fn(isOwned(item)));
        kit::shownWhile(addPlate(slot, "market-owned-" + item.id, Icon::Check, "garage.owned", theme::money),
                        isOwned(item));
    }
    return face;
}

/// Shows the first of its items that is not owned, or else the last: a car's levels one after the other.
void addCard(Widget line, const Data& entry, const std::vector<MarketItem>& items,
             BlackMarketMainScript& market) {
    const Widget card = kit::panel(line).grow().padded(theme::gap);
    const std::vector<Data> ids = entry.items(1);
    std::vector<kit::Condition> owned;
    for (const Data& id : ids) {
        const int index = indexOf(items, id);
        owned.push_back(isOwned(items[index]));
        const Widget face = addFace(card, items[index], index, market);
        // The condition takes a copy of the list as it stands now, with this item's own entry at
        // the back, so a later item does not affect an earlier face. Take three levels with only
        // the first owned: the first face hides because it is owned, the second shows, and the
        // third hides because the second is not owned. With all three owned, the last one stays
        // and shows its plate.
        kit::shownWhile(face, [owned, last = owned.size() == ids.size()](const Store& store) {
            // This item's condition has just been added, so the list is not empty and end() - 1 is
            // valid. For the first item the range is empty, and all_of is then true.
            const bool earlierOwned = std::ranges::all_of(
                owned.begin(), owned.end() - 1, [&](const kit::Condition& has) { return has(store); });
            return earlierOwned && (last || !owned.back()(store));
        });
    }
}

Widget addStock(Widget parent, std::string name, const Data& stock, const std::vector<MarketItem>& items,
                BlackMarketMainScript& market) {
    const Widget lines = kit::column(parent).named(std::move(name)).filling();
    const std::vector<Data> cards = stock.items(1);
    // Seven cards make lines that start at 0, 3 and 6. The inner bound stops the last line after
    // its single card, which grows across the width.
    for (std::size_t first = 0; first < cards.size(); first += cardsAcross) {
        const Widget line = kit::row(lines).grow();
        for (std::size_t card = first; card < std::min(first + cardsAcross, cards.size()); ++card)
            addCard(line, cards[card], items, market);
    }
    return lines;
}

/// The reputation, which opens the panel that says where it comes from.
void addReputation(Widget bar, BlackMarketMainScript& market) {
    const Widget pill = kit::row(bar).on(theme::raised).padded({theme::gap, 0}).gap(theme::tightGap);
    pill.height(bar.touchSize()).aligned(Align::Start, Align::Centre);
    kit::icon(pill, Icon::Reputation, theme::gold);
    auto& label = pill.add<ReputationCount>();
    label.texturka = kit::value(pill, "market-reputation", theme::heading).text();
    const Phrase prefix = kit::Words("shop.market_reputation").read(bar.engine());
    // The two lists run in parallel, so a language's name and its prefix must stand at the same
    // position.
    label._language = {std::string(keys::english.name), std::string(keys::russian.name)};
    label._textik = {prefix.english, prefix.russian};
    // The Watch sits on the same object as the label, so the reference it captures lasts as long
    // as the callback does. The new value is ignored, as UpdateCall takes no argument.
    pill.add<Watch>(keys::reputation).onChange.add(label, [&label](int) { label.UpdateCall(); });
    kit::icon(pill, Icon::Info, theme::muted);
    // The 0 is the position of the about panel, the only one that fillMarketPage puts in the list
    // of panels.
    kit::clickable(pill, "market-about").onClick(market, &BlackMarketMainScript::_GetPanel, 0);
}

Widget addAbout(Widget dialogs) {
    const kit::Overlay about = kit::modal(dialogs, "market-about-panel");
    kit::heading(about.content, Icon::Reputation, "shop.market_about_title");
    kit::label(about.content, "shop.market_about");
    closing(about.root, kit::primaryButton(about.content, "market-about-close", "shop.market_about_close"));
    return about.root;
}

BlackMarketActionsToItems& addCountdown(Widget bar, const std::string& date) {
    const Widget line = kit::row(bar).gap(theme::tightGap).aligned(Align::Start, Align::Centre);
    kit::icon(line, Icon::Snowflake, theme::fuel);
    kit::label(line, "shop.market_winter", theme::caption);
    auto& countdown = line.add<BlackMarketActionsToItems>();
    countdown.timeText = kit::value(line, "market-countdown", theme::heading).text();
    countdown.targetDate = date;
    // Settled in the language that the store holds while the page is being built, unlike the
    // reputation's prefix, which is handed over in both languages.
    countdown.passedText =
        kit::Words("shop.market_passed").read(bar.engine()).in(languageOf(bar.engine().store()));
    return countdown;
}

}  // namespace

void fillMarketPage(Widget page, Widget dialogs) {
    Engine& engine = page.engine();
    const Data file = engine.resources().data("market");
    const std::vector<MarketItem> items = readItems(engine, file);

    auto& market = page.add<BlackMarketMainScript>();
    // All four lists need an entry for each item, in the same order, because _Buy is given a
    // single index for them.
    for (const MarketItem& item : items) {
        market._rep_price.push_back(item.price);
        market._item_keys.push_back(item.goods.key);
        market._item_count.push_back(item.goods.amount);
        market._isCountable.push_back(item.goods.counted());
    }
    market._Accepted = kit::acceptedMessage("shop.market_bought");
    market._Declined = kit::declinedMessage("shop.market_short");
    market._panel.push_back(addAbout(dialogs));

    const Widget column = kit::column(page).filling();
    const Widget bar = kit::row(column).height(column.touchSize()).aligned(Align::Start, Align::Centre);
    addReputation(bar, market);
    kit::spacer(bar);
    auto& countdown = addCountdown(bar, file["winter_ends"].text());

    const Widget stocks = column.child("stocks").grow();
    // Both stocks fill the same room, one over the other, and the countdown is handed each of
    // them. It therefore has to exist before they are built.
    countdown._2 = addStock(stocks, "market-winter", file["stocks"]["winter"], items, market);
    countdown._1 = addStock(stocks, "market-spring", file["stocks"]["spring"], items, market);
}

}  // namespace cs
