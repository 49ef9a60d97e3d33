/*
 * Trades treats for other goods and opens candy bags. Each button hands a fixed deal to `trade`,
 * which reads the counts from the store, takes the price, adds the gain, shows a message and
 * refreshes the texts. The members are only copies of the store, so they must be read again before
 * a decision rests on them.
 */
#include "garage/progression/treat_shop.h"

#include "common/keys.h"
#include "common/wallet.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace cs {

namespace {

using Gives = TreatTrade::Gives;

// The three numbers are the snowflakes, candies and mandarines taken, in that order: this one
// costs a candy and a mandarine.
constexpr TreatTrade toSnowflake{0, 1, 1, Gives::Snowflake};
constexpr TreatTrade toCandy{1, 0, 1, Gives::Candy};
constexpr TreatTrade toMandarine{1, 1, 0, Gives::Mandarine};
constexpr TreatTrade toMoney{1, 1, 1, Gives::Money};
constexpr TreatTrade toFuel{2, 1, 0, Gives::Fuel};
constexpr TreatTrade toWinterBox{2, 3, 3, Gives::WinterBox};

constexpr StoreKey<int> treatKeys[] = {keys::snowflakes, keys::candies, keys::mandarines};

}  // namespace

void NewYearCandyShoptwentyfive::onEnable() {
    _CheckWinterBoxes();
    refresh();
}

void NewYearCandyShoptwentyfive::_CheckWinterBoxes() {
    _WinterBoxes = store().get(keys::winterBoxes);
    _HaveWinterBoxes->setActive(_WinterBoxes >= 1);
    _noWinterBoxes->setActive(_WinterBoxes < 1);
}

void NewYearCandyShoptwentyfive::readCounts() {
    _snowflakes = store().get(keys::snowflakes);
    _candies = store().get(keys::candies);
    _mandarines = store().get(keys::mandarines);
    _CandyBags = store().get(keys::candyBags);
}

// Every count is read again here, so that the widgets show what the trade left, not what the panel opened
// with.
void NewYearCandyShoptwentyfive::refresh() {
    readCounts();
    t_snowflakes->setNumber(_snowflakes);
    t_candies->setNumber(_candies);
    t_mandarines->setNumber(_mandarines);
    t_CandyBags->setNumber(_CandyBags);
}

bool NewYearCandyShoptwentyfive::trade(const TreatTrade& deal) {
    readCounts();
    // Every kind must suffice on its own. The fuel deal asks for 2, 1 and 0, so 5 snowflakes with
    // no candy are declined and nothing is taken.
    const bool met =
        _snowflakes >= deal.snowflakes && _candies >= deal.candies && _mandarines >= deal.mandarines;
    if (met) {
        store().set(keys::snowflakes, _snowflakes - deal.snowflakes);
        store().set(keys::candies, _candies - deal.candies);
        store().set(keys::mandarines, _mandarines - deal.mandarines);
        // The gain is added after the price is written, because the writes above store absolute
        // values. With 5 snowflakes, `toSnowflake` writes 5 and then adds 1; the other way round,
        // the write would wipe out the gain.
        switch (deal.gives) {
            case Gives::Snowflake: store().add(keys::snowflakes, 1); break;
            case Gives::Candy: store().add(keys::candies, 1); break;
            case Gives::Mandarine: store().add(keys::mandarines, 1); break;
            case Gives::Money: Wallet(store()).earn(treatMoney); break;
            case Gives::Fuel: store().set(keys::fuel, treatFuel); break;
            case Gives::WinterBox: store().add(keys::winterBoxes, 1); break;
        }
    }
    scene().instantiate(met ? _Accepted : _Declined);
    refresh();
    return met;
}

void NewYearCandyShoptwentyfive::Trade_to_Snowflake() {
    trade(toSnowflake);
}

void NewYearCandyShoptwentyfive::Trade_to_Candy() {
    trade(toCandy);
}

void NewYearCandyShoptwentyfive::Trade_to_Mandarine() {
    trade(toMandarine);
}

void NewYearCandyShoptwentyfive::Trade_to_Money() {
    trade(toMoney);
}

void NewYearCandyShoptwentyfive::Trade_to_Fuel() {
    trade(toFuel);
}

void NewYearCandyShoptwentyfive::Trade_to_WinterBox() {
    trade(toWinterBox);
    // `refresh` leaves the winter box count and its two widgets alone, so they are brought up to
    // date here.
    _CheckWinterBoxes();
}

void NewYearCandyShoptwentyfive::UnpackCandyBag() {
    if (store().get(keys::candyBags) <= 0) return;
    store().add(keys::candyBags, -1);
    store().add(treatKeys[random().integer(0, std::size(treatKeys))], 1);
    refresh();
}

}  // namespace cs
