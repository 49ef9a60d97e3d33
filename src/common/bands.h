#pragma once

#include <climits>
#include <cstddef>

namespace cs {

/// One row of a table that is ordered from the highest threshold down to `lowest`.
template <class T>
struct Band {
    int from;
    T value;
};

inline constexpr int lowest = INT_MIN;

/// The value of the first band that `amount` reaches.
template <class T, std::size_t count>
constexpr const T& pick(const Band<T> (&bands)[count], int amount) {
    for (const Band<T>& band : bands) {
        if (amount >= band.from) return band.value;
    }
    return bands[count - 1].value;
}

}  // namespace cs
