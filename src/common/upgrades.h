#pragma once

#include <algorithm>

#include "common/keys.h"

namespace cs {

/// A boost that applies to every car the player drives.
struct Upgrade {
    StoreKey<int> key;
    int step;
    int maximum;
    int price;  ///< Of one step.

    /// Whatever a damaged save holds, this is a level that could have been bought.
    int level(const Store& store) const { return std::clamp(store.get(key), 0, maximum); }
    constexpr int refund() const { return price / 2; }
};

namespace upgrades {

inline constexpr Upgrade engine{keys::engineUpgrade, 5, 30, 10000};  ///< Adds to the top speed, in km/h.
inline constexpr Upgrade grip{keys::gripUpgrade, 1, 5, 2500};        ///< Adds to the drift multiplier.

}  // namespace upgrades

}  // namespace cs
