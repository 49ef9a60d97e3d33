/*
 * Finds the height of a sheet of triangles at a place on the plan. Facets are listed under every
 * square tile that their bounds touch, so a query tests only one tile's list.
 */
#include "content/maps/facet_sheet.h"

namespace cs {
namespace {

constexpr float lookupTile = 40;  ///< Metres.

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

void FacetSheet::add(const Facet& facet) {
    Bounds bounds;
    for (const Vec3 corner : facet) bounds.include(corner);
    if (glm::length(onPlan(bounds.size())) > longest_) return;

    const Tile first = tileOf(onPlan(bounds.min), lookupTile);
    const Tile last = tileOf(onPlan(bounds.max), lookupTile);
    for (int x = first.first; x <= last.first; ++x) {
        for (int z = first.second; z <= last.second; ++z) {
            // The facet is pushed after the loops, so the current size is its index to be.
            facetsByTile_[{x, z}].push_back(static_cast<int>(facets_.size()));
        }
    }
    facets_.push_back(facet);
}

std::optional<float> FacetSheet::heightAt(Vec2 place) const {
    if (const auto tile = facetsByTile_.find(tileOf(place, lookupTile)); tile != facetsByTile_.end()) {
        for (const int index : tile->second) {
            const auto& [a, b, c] = facets_[index];
            const Vec2 toA = onPlan(a) - place, toB = onPlan(b) - place, toC = onPlan(c) - place;
            // Twice the areas opposite a, b and c. They are all positive only inside a facet wound
            // to face upwards, so undersides are passed over.
            const Vec3 weights{cross(toC, toB), cross(toA, toC), cross(toB, toA)};
            if (weights.x >= 0 && weights.y >= 0 && weights.z >= 0) {
                return glm::dot(weights, Vec3(a.y, b.y, c.y)) / (weights.x + weights.y + weights.z);
            }
        }
    }
    return std::nullopt;
}

}  // namespace cs
