#pragma once

#include <map>

#include "garage/catalogue/catalogue.h"
#include "platform/scene/object.h"

namespace cs {

/// One object for each wheel set that has to be bought or won, by the set's type.
using ObjectsByWheelType = std::map<std::string, Ref<Object>>;

/// Sells wheel sets, and hides the item of each that is owned.
class WheelShop : public Component {
public:
    using Purchase = void (WheelShop::*)();
    /// The operation that buys `set`, or null if the shop does not list it.
    static Purchase purchaseOf(const WheelSet& set);

    ObjectsByWheelType items;
    Template _Accept, _Decline;
    int money = 0;  ///< The cash when it last looked.

    void _Check_Which_Wheels_Are_Bought();

    // None of these does anything for a set that is owned already, or that is a prize.
    void _Buy_Wheel_NonChrome() { buy("nonchrome"); }
    void _Buy_Wheel_Chrome() { buy("chrome"); }
    void _Buy_Wheel_Ornament() { buy("ornament"); }
    void _Buy_Wheel_OffRoad1() { buy("offroad1"); }
    void _Buy_Wheel_OffRoad2() { buy("offroad2"); }
    void _Buy_Wheel_Spici1() { buy("spici1"); }
    void _Buy_Wheel_spici2() { buy("spici2"); }
    void _Buy_Wheel_Sport1() { buy("sport1"); }
    void _Buy_Wheel_Sport2() { buy("sport2"); }

private:
    void onEnable() override;
    void buy(const std::string& type);
};

/// The classic inventory's wheel panel: whenever it is enabled, it marks the sets that are not owned.
class inventorycheckwhichwheelswasbought : public Component {
public:
    ObjectsByWheelType markers;

    void OnAll();

private:
    void onEnable() override;
};

}  // namespace cs
