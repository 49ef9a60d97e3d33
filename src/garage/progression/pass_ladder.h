#pragma once

#include <array>

#include "garage/catalogue/catalogue.h"

namespace cs {

/// A prize of the race pass: cash, or a car.
struct RacePassPrize {
    std::string claimed;  ///< The key that marks it as claimed.
    int cash = 0;
    const CarVariant* car = nullptr;  ///< In the catalogue that the ladder was read with.
};

/// The prizes of each level, on the free row and on the elite row: data/pass.toml.
struct RacePassLadder {
    enum Row { Free, Elite };

    /// Throws `DataError`.
    RacePassLadder(const Data& file, Asset<Catalogue> cars);

    Asset<Catalogue> catalogue;
    List<std::array<RacePassPrize, 2>> levels;  ///< Level 1 first.
};

Asset<RacePassLadder> racePassLadder(Engine& engine);

}  // namespace cs
