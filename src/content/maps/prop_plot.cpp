/*
 * Collects the props placed on a map, grouped by kind and paint, and remembers the ground they
 * occupy. A rule becomes a `Versions`, `place` adds to it in turn through its paints, `isTaken`
 * tells whether a spot is still free, and `finish` hands everything over at the end.
 */
#include "content/maps/prop_plot.h"

namespace cs {
namespace {

constexpr float crowdingTile = 24;  ///< Metres.

}  // namespace

// Only a number from the table is checked against the limits; the fallback is returned as it is.
float numberOr(const Data& table, std::string_view key, float fallback, float low, float high) {
    return table.has(key) ? table[key].number(low, high) : fallback;
}

Range readRange(const Data& range, Range limits) {
    const std::vector<Data> ends = range.items(2);
    const float low = ends[0].number(limits.low, limits.high);
    // The first end is the lower limit of the second, so 3 to 7 is accepted and 7 to 3 is not.
    return {low, ends[1].number(low, limits.high)};
}

PropPlot::Versions PropPlot::versionsOf(const Data& rule) const {
    const PropKind* kind = findProp(rule["prop"].text());
    if (!kind) rule["prop"].fail("names no prop");
    const std::string palette = rule["palette"].text();
    if (!palettes_.has(palette)) rule["palette"].fail("names no palette");
    Versions versions{*kind};
    // At least one paint is required, as `nextOf` divides by their number.
    for (const Data& paint : palettes_[palette].items(1)) versions.paints.push_back(paint.color());
    return versions;
}

Scenery::Props& PropPlot::nextOf(const Versions& versions) {
    const Color paint = versions.paints[versions.placed % versions.paints.size()];
    // Rules that share a prop and a paint share this entry, so each version is modelled once.
    const auto [entry, isNew] = props_.try_emplace({versions.kind.name, paint.r, paint.g, paint.b});
    if (isNew) entry->second = modelProp(versions.kind, paint);
    return entry->second;
}

void PropPlot::place(Versions& versions, const Scenery::Placement& placement) {
    nextOf(versions).placements.push_back(placement);
    // Counted after `nextOf` has chosen, so three paints come up in the order 0, 1, 2, 0.
    ++versions.placed;
    const Vec2 spot = onPlan(placement.position);
    taken_[tileOf(spot, crowdingTile)].push_back({spot, versions.kind.footprint * placement.scale});
}

bool PropPlot::isTaken(Vec2 spot, float radius) const {
    const auto overlaps = [&](const Footprint& other) {
        return glm::distance(spot, other.centre) < radius + other.radius;
    };
    const auto [x, z] = tileOf(spot, crowdingTile);
    // Searches the spot's own tile and its eight neighbours, from (-1, -1) at 0 to (1, 1) at 8.
    // That covers 24 metres each way, so the two radii together must not exceed this.
    for (int i = 0; i < 9; ++i) {
        const auto tile = taken_.find({x + i % 3 - 1, z + i / 3 - 1});
        if (tile != taken_.end() && std::ranges::any_of(tile->second, overlaps)) return true;
    }
    return false;
}

std::vector<Scenery::Props> PropPlot::finish() {
    std::vector<Scenery::Props> all;
    // Moves the props out, so nothing may be placed afterwards.
    for (auto& [version, props] : props_) all.push_back(std::move(props));
    return all;
}

}  // namespace cs
