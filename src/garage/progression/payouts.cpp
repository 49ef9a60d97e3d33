#include "garage/progression/payouts.h"

#include "common/bands.h"
#include "common/wallet.h"
#include "platform/ui/text.h"

namespace cs {

int winPayout(int rating) {
    constexpr Band<int> winPayouts[] = {{1000, 9500}, {750, 7500}, {550, 6500},   {350, 5500},
                                        {200, 3000},  {100, 2500}, {lowest, 1750}};
    return pick(winPayouts, rating);
}

void RacePayout::onEnable() {
    _rate = store().get(keys::rating);
    _money = Wallet(store()).earn(payout());
    _ShowMoney();
}

void RacePayout::_ShowMoney() {
    _Text_Of_Counted_Money->setNumber(payout());
}

}  // namespace cs
