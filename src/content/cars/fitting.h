#pragma once

#include "content/cars/finish.h"
#include "content/modelling/solids.h"
#include "platform/core/data.h"

namespace cs {

/// A solid that is bolted onto a body: a bumper, a fin, a roll bar, a spare wheel.
struct Fitting {
    std::vector<Ring> rings;  ///< As `addSkin` takes them.
    Finish finish;

    Vec3 centre() const;
};

/// The rings of a table that holds one of these. Throws `DataError`.
///
///     slab = [[z, y], ...], x = [from, to]              a convex side view, given a thickness
///     tube = [[x, y, z], ...], radius = r, sides = n    a bent bar, which `end_radius` tapers
///     loft = [[x, y, z, width, height], ...]            rounded cross-sections, from the front to the back
std::vector<Ring> readFittingRings(const Data& data);

/// On both sides of the car, unless it sits on the centre line.
void addFitting(MeshBuilder& mesh, const Fitting& fitting);

}  // namespace cs
