#pragma once

#include "driving/events/candy.h"

namespace cs {

class Text;

/// The candy shop: candy for cash, a fuel refill, the event hot rod's three levels and the event supercar.
class CandyShop : public Component {
public:
    static constexpr std::string_view ownedMarker = "from halloween 2024!";

    int _1_candy_red = 0, _2_candy_purple = 0, _3_candy_lime = 0;  ///< As read last.
    int _level_car = 0;                                            ///< The hot rod's, as read last.
    Ref<Text> candy_red, candy_purple, candy_lime;
    int money = 0, fuel = 0;  ///< The cash and the fuel after the last purchase.
    /// The offers of the hot rod's three levels; only the next one is shown.
    Ref<Object> _stock_hotRod, _tune1_hotRod, _tune2_hotRod;
    Template _Accept, _Declined, _Full, _CarIsOpened;

    void _Buy_from_5_red_10000_money();
    void _Buy_from_3_purple_12500_money();
    void _Buy_from_2_lime_10_fuel();
    void _Buy_Hot_Rod_stock();
    void _Buy_Hot_Rod_tune1();
    void _Buy_Hot_Rod_tune2();
    void _Buy_Lamborgini_Egoista();

    /// Shows the offer of the hot rod's next level, and mends a stored level that means nothing.
    void refreshOffer();

private:
    struct CarOffer;

    void onEnable() override;

    /// Reads the three counts from the store and shows them.
    void showCounts();
    int& count(CoinType colour);
    /// Takes `price` candy of that colour, or shows the refusal and takes nothing.
    bool spend(CoinType colour, int price);
    void buyCar(const CarOffer& offer);
};

}  // namespace cs
