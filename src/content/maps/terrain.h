#pragma once

#include <vector>

#include "content/maps/facet_sheet.h"
#include "content/maps/landform.h"
#include "content/maps/triangulation.h"

namespace cs {

/// A map's land as one sheet of triangles: fine beside the road, whose edges it follows, and coarse far away.
/// It reaches further than any camera sees.
class Terrain {
public:
    Terrain(const Course& course, const Data& terrain);

    /// Everything but what the road covers, clockwise from above.
    const std::vector<Facet>& facets() const { return sheet_.facets(); }
    /// The height of the sheet itself, on which props stand. Negative under water.
    float heightAt(Vec2 place) const;
    /// The sheet's steepness, in degrees.
    float slopeAt(Vec2 place) const;
    /// The direction on the plan in which the nearest water lies.
    Vec2 towardsWater(Vec2 place) const;

private:
    void addRoadside(std::vector<Vec3>& points) const;
    void addUnderBridges(std::vector<Vec3>& points) const;
    void addQuay(std::vector<Vec3>& points, Vec2 from, Vec2 to) const;
    void addCountry(std::vector<Vec3>& points, Vec2 centre, float size) const;

    const Course& course_;
    Landform landform_;
    FacetSheet sheet_;
};

}  // namespace cs
