#pragma once

#include <algorithm>

#include "common/keys.h"

namespace cs {

/// The player's fuel. Every change reads the store at that moment and writes it at once.
class FuelTank {
public:
    static constexpr int capacity = 10;

    explicit FuelTank(Store& store) : store_(store) {}

    /// What the tank in that save holds: from 0 to `capacity`, whatever is stored.
    static int unitsIn(const Store& store) { return std::clamp(store.get(keys::fuel), 0, capacity); }

    int units() const { return unitsIn(store_); }
    bool full() const { return units() == capacity; }

    void fill() { store_.set(keys::fuel, capacity); }
    void addUnit() { store_.set(keys::fuel, std::min(units() + 1, capacity)); }
    /// Takes the unit that a race costs. Returns whether there was one.
    [[nodiscard]] bool spendUnit() {
        const int before = units();
        store_.set(keys::fuel, std::max(before - 1, 0));
        return before > 0;
    }

private:
    Store& store_;
};

}  // namespace cs
