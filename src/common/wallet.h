#pragma once

#include "common/keys.h"

namespace cs {

/// The player's cash. Every change reads the store at that moment and writes it at once.
class Wallet {
public:
    explicit Wallet(Store& store) : store_(store) {}

    int cash() const { return store_.get(keys::cash); }
    /// Returns the new total.
    int earn(int amount) { return store_.add(keys::cash, amount); }
    bool canAfford(int price) const { return cash() >= price; }
    /// Pays `price`, or refuses and writes nothing if there is less.
    [[nodiscard]] bool spend(int price) {
        return buy(price, [] {});
    }
    /// Hands over what `price` buys, and then pays for it; or refuses and does neither if there is less.
    template <class Hand>
    [[nodiscard]] bool buy(int price, Hand&& hand) {
        if (!canAfford(price)) return false;
        hand();
        store_.add(keys::cash, -price);
        return true;
    }

private:
    Store& store_;
};

}  // namespace cs
