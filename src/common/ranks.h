#pragma once

#include <iterator>

namespace cs {

/// The bands of the rating, each with its badge.
enum class Rank { Unranked, Racer, GreatRacer, Master, Champion, Legend, Elite };

inline constexpr Rank ranks[] = {Rank::Unranked, Rank::Racer,  Rank::GreatRacer, Rank::Master,
                                 Rank::Champion, Rank::Legend, Rank::Elite};

/// The rating at which a rank begins.
constexpr int thresholdOf(Rank rank) {
    constexpr int thresholds[std::size(ranks)] = {0, 100, 200, 350, 550, 750, 1000};
    return thresholds[static_cast<int>(rank)];
}

constexpr Rank rankOf(int rating) {
    Rank reached = Rank::Unranked;
    for (const Rank rank : ranks) {
        if (rating >= thresholdOf(rank)) reached = rank;
    }
    return reached;
}

}  // namespace cs
