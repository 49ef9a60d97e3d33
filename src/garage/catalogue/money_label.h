#pragma once

#include "common/wallet.h"
#include "platform/ui/text.h"

namespace cs {

/// The money label. It never shows less than nothing.
class checktextmoney : public Component {
public:
    Ref<Text> _text_money;
    int money = 0;

    void show() {
        money = Wallet(store()).cash();
        _text_money->setNumber(std::max(money, 0));
    }
    /// Shows the cash again after that many seconds.
    void Invoker(int seconds) {
        after("show", static_cast<float>(seconds), [this] { show(); });
    }

private:
    void onEnable() override { show(); }
};

}  // namespace cs
