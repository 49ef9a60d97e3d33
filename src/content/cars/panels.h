#pragma once

#include "content/cars/car_model.h"

namespace cs {

/// The right half of a car's bare bodywork, lofted from its cross-sections.
struct Panels {
    Panels(const BodyShape& body, const CabinShape& cabin);

    /// Of the car's upper surface at (x, z). Beside the car it is that of the rear window's foot.
    float heightAt(Vec2 at) const;

    Shell walls;  ///< Nose, flank and tail, before the arches are cut.
    Shell deck;   ///< Bonnet and boot lid.
    Shell cabinSide;
    Shell roof;          ///< With the rail that runs down both pillars.
    Shell screens;       ///< Windscreen and rear window.
    Shell screenFrames;  ///< Their upper and lower edges.

    std::vector<Vec3> hem;  ///< The lower edge of the walls, from the middle of the nose to that of the tail.
    std::vector<Vec3> rail;  ///< From the foot of the front pillar to that of the rear one.
};

/// The body's cross-section at `z`.
BodyShape::Station stationAt(const BodyShape& body, float z);

}  // namespace cs
