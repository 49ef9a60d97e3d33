#pragma once

#include "platform/scene/object.h"

namespace cs {

class Text;

/// A trade of the New Year shop: what it needs and takes of the treats, and what it gives.
struct TreatTrade {
    int snowflakes = 0, candies = 0, mandarines = 0;  ///< Taken.
    enum class Gives { Snowflake, Candy, Mandarine, Money, Fuel, WinterBox } gives;
};

inline constexpr int treatMoney = 7500;
inline constexpr int treatFuel = 10;  ///< The tank after the trade, whatever it held.

/// The shop of the New Year event, which trades treats and opens candy bags. It mirrors the store.
class NewYearCandyShoptwentyfive : public Component {
public:
    Ref<Text> t_snowflakes, t_candies, t_mandarines, t_CandyBags;
    Ref<Object> _noWinterBoxes, _HaveWinterBoxes;
    Template _Accepted, _Declined;
    int _snowflakes = 0, _candies = 0, _mandarines = 0, _CandyBags = 0, _WinterBoxes = 0;

    void Trade_to_Snowflake();
    void Trade_to_Candy();
    void Trade_to_Mandarine();
    void Trade_to_Money();
    void Trade_to_Fuel();
    void Trade_to_WinterBox();
    void UnpackCandyBag();
    void _CheckWinterBoxes();

    /// Whether the treats held meet the trade's need; true after a trade that was made.
    bool trade(const TreatTrade& deal);

private:
    void onEnable() override;
    void readCounts();
    void refresh();
};

}  // namespace cs
