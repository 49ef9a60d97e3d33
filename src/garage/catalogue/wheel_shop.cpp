/*
 * Sells wheel sets by type and hides the objects of those that are owned. The public purchase
 * methods all lead to one routine, which looks the set up in the catalogue, lets the wallet take
 * the price and records ownership in the store. The inventory panel shares the hiding step.
 */
#include "garage/catalogue/wheel_shop.h"

#include "common/wallet.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"

namespace cs {

namespace {

constexpr struct {
    std::string_view type;
    WheelShop::Purchase purchase;
} purchases[] = {
    {"nonchrome", &WheelShop::_Buy_Wheel_NonChrome}, {"chrome", &WheelShop::_Buy_Wheel_Chrome},
    {"ornament", &WheelShop::_Buy_Wheel_Ornament},   {"offroad1", &WheelShop::_Buy_Wheel_OffRoad1},
    {"offroad2", &WheelShop::_Buy_Wheel_OffRoad2},   {"spici1", &WheelShop::_Buy_Wheel_Spici1},
    {"spici2", &WheelShop::_Buy_Wheel_spici2},       {"sport1", &WheelShop::_Buy_Wheel_Sport1},
    {"sport2", &WheelShop::_Buy_Wheel_Sport2},
};

void hideOwned(const ObjectsByWheelType& objects, Engine& engine) {
    // Each type in the map must be in the catalogue, as the lookup throws for an unknown one.
    for (const auto& [type, object] : objects) {
        if (catalogue(engine)->wheelSet(type).owned(engine.store())) object->setActive(false);
    }
}

}  // namespace

WheelShop::Purchase WheelShop::purchaseOf(const WheelSet& set) {
    for (const auto& [type, purchase] : purchases) {
        if (type == set.type) return purchase;
    }
    return nullptr;
}

void WheelShop::onEnable() {
    money = Wallet(store()).cash();
    _Check_Which_Wheels_Are_Bought();
}

void WheelShop::_Check_Which_Wheels_Are_Bought() {
    hideOwned(items, engine());
}

void WheelShop::buy(const std::string& type) {
    // Copied because the asset handle is a temporary that ends with this statement.
    const WheelSet set = catalogue(engine())->wheelSet(type);
    if (!set.forSale(store())) return;

    Wallet wallet(store());
    // The price can be dereferenced because forSale is true only when there is one. The item is
    // hidden and the key written inside the wallet's purchase, not after it.
    const bool paid = wallet.buy(*set.price, [&] {
        items[type]->setActive(false);
        store().setString(set.ownershipKey, "wheel bought");
    });
    money = wallet.cash();
    scene().instantiate(paid ? _Accept : _Decline);
}

void inventorycheckwhichwheelswasbought::onEnable() {
    // Hiding never switches a marker back on, so all must be shown first.
    OnAll();
    hideOwned(markers, engine());
}

void inventorycheckwhichwheelswasbought::OnAll() {
    for (const auto& [type, marker] : markers) marker->setActive(true);
}

}  // namespace cs
