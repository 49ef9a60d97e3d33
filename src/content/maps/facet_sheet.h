#pragma once

#include <array>
#include <map>
#include <optional>

#include "content/maps/course.h"

namespace cs {

using Facet = std::array<Vec3, 3>;
using Tile = std::pair<int, int>;

/// Triangles of land, clockwise from above, filed by where they lie.
class FacetSheet {
public:
    /// A triangulation's rim is closed by long slivers. Those over `longest` metres are left out.
    explicit FacetSheet(float longest) : longest_(longest) {}

    void add(const Facet& facet);
    const std::vector<Facet>& facets() const { return facets_; }
    /// Nothing where the sheet has a hole.
    std::optional<float> heightAt(Vec2 place) const;

private:
    float longest_;
    std::vector<Facet> facets_;
    std::map<Tile, std::vector<int>> facetsByTile_;
};

/// The square of a grid that `place` lies in.
inline Tile tileOf(Vec2 place, float size) {
    return {roundToInt(place.x / size), roundToInt(place.y / size)};
}

}  // namespace cs
