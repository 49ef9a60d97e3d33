#pragma once

#include <fmt/format.h>

#include "content/cars/car_model.h"

// Reading the pieces of a car's file. Each throws `DataError`.

namespace cs {

inline constexpr float carReach = 4;  ///< Metres from the origin within which every part of a car lies.

template <std::size_t count>
std::array<float, count> readNumbers(const Data& data, float low = -carReach, float high = carReach) {
    const std::vector<Data> items = data.items();
    if (items.size() != count) data.fail(fmt::format("must hold {} numbers", count));
    std::array<float, count> numbers{};
    std::ranges::transform(items, numbers.begin(), [&](const Data& item) { return item.number(low, high); });
    return numbers;
}

template <class Read>
auto readEach(const std::vector<Data>& items, Read read) {
    std::vector<std::invoke_result_t<Read, Data>> values;
    values.reserve(items.size());
    for (const Data& item : items) values.push_back(read(item));
    return values;
}

Vec2 readPoint(const Data& data);
Outline readOutline(const Data& data);
BodyKit::Wing::Style readWingStyle(const Data& data);

/// Reads what depends on a car's colours or on the drawings that all cars share.
struct KitReader {
    Palette palette;
    Data shared;  ///< data/car_parts.toml

    /// One decal, or the several of a shared part.
    std::vector<Decal> decals(const Data& data, CarView view) const;
    /// The shared stripes or livery that `name` names in `family`, fitted to `body`.
    std::vector<Decal> paintwork(std::string_view family, const Data& name, const BodyShape& body) const;
    /// What the table's `in` names.
    Finish finish(const Data& table) const;
};

/// A seam at each z, from the front to the back, and a handle on each door between two.
std::vector<Decal> readDoors(const Data& data, const BodyShape& body, Color paint);

inline constexpr std::pair<std::string_view, CarView> carViews[] = {
    {"front", CarView::Front}, {"rear", CarView::Rear}, {"side", CarView::Side}, {"top", CarView::Top}};

}  // namespace cs
