#include "driving/events/candy_shop.h"

#include "common/fuel_tank.h"
#include "common/wallet.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace cs {

struct CandyShop::CarOffer {
    StoreFlag owned;
    CoinType colour;
    int price;
    int level;  ///< Of the hot rod once bought, or 0 for a car that has none.
};

namespace {

constexpr int hotRodLevels = 3;

}  // namespace

void CandyShop::onEnable() {
    showCounts();
    refreshOffer();
}

void CandyShop::showCounts() {
    // Read afresh, so that the counts on show are those after the last purchase.
    _1_candy_red = store().get(keys::candy[0]);
    _2_candy_purple = store().get(keys::candy[1]);
    _3_candy_lime = store().get(keys::candy[2]);
    const std::pair<Ref<Text>&, int> shown[] = {
        {candy_red, _1_candy_red}, {candy_purple, _2_candy_purple}, {candy_lime, _3_candy_lime}};
    for (const auto& [text, value] : shown) {
        if (text) text->setNumber(value);
    }
}

int& CandyShop::count(CoinType colour) {
    switch (colour) {
        case CoinType::_2Purple: return _2_candy_purple;
        case CoinType::_3Lime: return _3_candy_lime;
        default: return _1_candy_red;
    }
}

bool CandyShop::spend(CoinType colour, int price) {
    // What is held now, not at the opening of the panel: two presses of one button pay once each.
    int& held = count(colour) = store().get(candyKey(colour));
    if (held < price) {
        scene().instantiate(_Declined);
        return false;
    }
    held -= price;
    store().set(candyKey(colour), held);
    return true;
}

void CandyShop::_Buy_from_5_red_10000_money() {
    if (spend(CoinType::_1Red, 5)) {
        money = Wallet(store()).earn(10000);
        scene().instantiate(_Accept);
    }
    showCounts();
}

void CandyShop::_Buy_from_3_purple_12500_money() {
    if (spend(CoinType::_2Purple, 3)) {
        money = Wallet(store()).earn(12500);
        scene().instantiate(_Accept);
    }
    showCounts();
}

void CandyShop::_Buy_from_2_lime_10_fuel() {
    FuelTank tank(store());
    fuel = store().get(keys::fuel);
    if (fuel >= FuelTank::capacity) {
        scene().instantiate(_Full);
    } else if (spend(CoinType::_3Lime, 2)) {
        tank.fill();
        fuel = tank.units();
        scene().instantiate(_Accept);
    }
    showCounts();
}

void CandyShop::buyCar(const CarOffer& offer) {
    if (store().has(offer.owned)) {
        scene().instantiate(_CarIsOpened);
    } else if (spend(offer.colour, offer.price)) {
        store().set(offer.owned, ownedMarker);
        if (offer.level > 0) store().set(keys::hotRodLevel, offer.level);
        scene().instantiate(_Accept);
    }
    showCounts();
    refreshOffer();
}

void CandyShop::_Buy_Hot_Rod_stock() {
    buyCar({keys::hotRodOwned[0], CoinType::_1Red, 10, 1});
}

void CandyShop::_Buy_Hot_Rod_tune1() {
    buyCar({keys::hotRodOwned[1], CoinType::_2Purple, 15, 2});
}

void CandyShop::_Buy_Hot_Rod_tune2() {
    buyCar({keys::hotRodOwned[2], CoinType::_3Lime, 25, 3});
}

void CandyShop::_Buy_Lamborgini_Egoista() {
    buyCar({keys::eventSupercarOwned, CoinType::_3Lime, 75, 0});
}

void CandyShop::refreshOffer() {
    _level_car = store().get(keys::hotRodLevel);
    if (_level_car < 1 || _level_car > hotRodLevels) {
        // The level is not backed up, but the ownership keys are: after a restore they tell how far the
        // hot rod had been bought, where a level of 0 would only offer again the stock car that is owned.
        _level_car = 0;
        for (int level = 1; level <= hotRodLevels; ++level) {
            if (store().has(keys::hotRodOwned[static_cast<std::size_t>(level - 1)])) _level_car = level;
        }
        store().set(keys::hotRodLevel, _level_car);
    }
    // After tune2 its offer stays, and says that the car is owned.
    const Ref<Object> shown = _level_car == 0   ? _stock_hotRod
                              : _level_car == 1 ? _tune1_hotRod
                                                : _tune2_hotRod;
    for (const Ref<Object>& offer : {_stock_hotRod, _tune1_hotRod, _tune2_hotRod}) {
        if (offer) offer->setActive(offer == shown);
    }
}

}  // namespace cs
