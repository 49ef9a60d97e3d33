#pragma once

#include "platform/scene/component.h"

namespace cs {

class Text;

/// What a won race pays a player of that rating.
int winPayout(int rating);

/// Pays for a race each time its result panel is enabled.
class RacePayout : public Component {
public:
    int _money = 0;                    ///< The cash after the payment.
    Ref<Text> _Text_Of_Counted_Money;  ///< Shows the payout, not the total.
    int _rate = 0;                     ///< The rating at the payment.

    void _ShowMoney();

private:
    void onEnable() override;
    virtual int payout() const = 0;
};

/// The payout of a win panel.
class getmoney : public RacePayout {
public:
    // By the rating's band, from the lowest up.
    static constexpr int _money_got_lose0 = 1750;
    static constexpr int _money_got_lose1 = 2500;
    static constexpr int _money_got_lose2 = 3000;
    static constexpr int _money_got_lose3 = 5500;
    static constexpr int _money_got_lose4 = 6500;
    static constexpr int _money_got_lose5 = 7500;
    static constexpr int _money_got_lose6 = 9500;

private:
    int payout() const override { return winPayout(_rate); }
};

/// The consolation of a lose panel.
class losebutgetmoney : public RacePayout {
public:
    static constexpr int _money_got_lose = 500;

private:
    int payout() const override { return _money_got_lose; }
};

}  // namespace cs
