/*
 * Pays the player when a race's result panel is enabled, with a win's amount taken from the
 * rating's band, and shows that amount.
 */
#include "garage/progression/payouts.h"

#include "common/bands.h"
#include "common/wallet.h"
#include "platform/ui/text.h"

namespace cs {

// A rating of 600 lies between 550 and 750 and pays 6500.
int winPayout(int rating) {
    constexpr Band<int> winPayouts[] = {
        {1000, getmoney::_money_got_lose6},  {750, getmoney::_money_got_lose5},
        {550, getmoney::_money_got_lose4},   {350, getmoney::_money_got_lose3},
        {200, getmoney::_money_got_lose2},   {100, getmoney::_money_got_lose1},
        {lowest, getmoney::_money_got_lose0}};
    return pick(winPayouts, rating);
}

void RacePayout::onEnable() {
    // Read first, because a win's `payout` depends on `_rate`.
    _rate = store().get(keys::rating);
    _money = Wallet(store()).earn(payout());
    _ShowMoney();
}

void RacePayout::_ShowMoney() {
    _Text_Of_Counted_Money->setNumber(payout());
}

}  // namespace cs
