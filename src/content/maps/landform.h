#pragma once

#include <vector>

#include "content/maps/course.h"

namespace cs {

/// The shape of a map's land, as a formula. Water stands wherever it dips below height 0.
class Landform {
public:
    /// `course` has to outlive this.
    Landform(const Course& course, const Data& terrain);

    float heightAt(Vec2 place) const;
    /// Metres from `place` to the nearest shore; negative on the water.
    float inland(Vec2 place) const;
    /// The same for the walls of docks.
    float behindQuay(Vec2 place) const;
    /// Closed outlines of water that is held by walls.
    const std::vector<std::vector<Vec2>>& docks() const { return docks_; }

private:
    struct Swell {
        float height;
        float size;  ///< Metres from crest to trough.
    };

    struct Hill {
        Vec2 centre;
        float radius;
        float height;
    };

    float roadLevelNear(Vec2 place) const;
    float naturalHeight(Vec2 place, float clearance) const;

    const Course& course_;
    std::vector<Swell> swells_;
    std::vector<Hill> hills_;
    std::vector<std::vector<Vec2>> shores_;  ///< Closed outlines of water.
    std::vector<std::vector<Vec2>> docks_;
    float shoreSlope_;
    float shoreWidth_;  ///< Metres over which the shore rises to the land behind it.
    float bankWidth_;   ///< Metres over which the land meets the road.
    /// Metres over which the road's height is evened out. The land is then cut and banked to meet the road.
    float evenness_ = 1;
    float brink_ = INFINITY;  ///< Metres from the road at which a mountainside falls away out of sight.
};

/// Metres from `place` to a closed outline; negative inside.
float signedDistance(const std::vector<Vec2>& outline, Vec2 place);

/// Smooth noise from 0 to 1 over the plan, with features about `size` metres apart.
float noiseAt(Vec2 place, float size);

}  // namespace cs
