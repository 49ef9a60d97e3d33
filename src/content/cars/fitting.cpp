/*
 * Reads a slab, tube or loft from a data table as a row of rings, and skins such rings onto a
 * mesh. Each reader only has to produce rings with matching corners; `readFittingRings` then
 * settles which end comes first. When drawn, a fitting's centre decides whether it appears once or
 * on both sides.
 */
#include "content/cars/fitting.h"

#include "content/cars/car_data.h"

namespace cs {
namespace {

constexpr float leastSize = 0.004f;
constexpr float roundness = 0.3f;  ///< The share of a loft's section that each corner cuts off.

// Serves tube points and also loft rows, whose first three numbers are a place.
Vec3 readPlace(const Data& row) {
    const std::vector<Data> numbers = row.items(3);
    return {numbers[0].number(-carReach, carReach), numbers[1].number(0, carReach),
            numbers[2].number(-carReach, carReach)};
}

std::vector<Ring> readSlab(const Data& data) {
    std::vector<Ring> rings;
    // Both rings repeat the same side view, one at each x. A corner is listed as (z, y), hence the
    // swapped indices.
    for (const Data& x : data["x"].items(2)) {
        Ring& ring = rings.emplace_back();
        for (const Data& corner : data["slab"].items(3)) {
            const std::vector<Data> numbers = corner.items(2);
            ring.emplace_back(x.number(-carReach, carReach), numbers[1].number(0, carReach),
                              numbers[0].number(-carReach, carReach));
        }
    }
    return rings;
}

std::vector<Ring> readTube(const Data& data) {
    std::vector<Vec3> path;
    for (const Data& row : data["tube"].items(2)) {
        const Vec3 point = readPlace(row);
        // Two equal neighbours would leave a stretch with no direction to turn the ring towards.
        if (!path.empty() && point == path.back()) row.fail("must not repeat a point");
        path.push_back(point);
    }
    const float radius = data["radius"].number(leastSize, 0.5f);
    const float endRadius = data.has("end_radius") ? data["end_radius"].number(leastSize, 0.5f) : radius;
    const int sides = data["sides"].integer(3, 16);

    // Each ring is the one before, turned by the least that the bend needs, so that the tube never twists.
    std::vector<Ring> rings;
    Quat turn = lookRotation(path[1] - path[0]);
    for (std::size_t i = 0; i < path.size(); ++i) {
        // At the first point `in` has no length, and at the last `out` has none, so the one real
        // stretch sets the direction there.
        const Vec3 in = directionOf(path[i] - path[i > 0 ? i - 1 : i]);
        const Vec3 out = directionOf(path[std::min(i + 1, path.size() - 1)] - path[i]);
        // The sum points halfway between the two stretches, so at a right-angled bend the ring
        // stands at 45 degrees to both.
        turn = Quat(turn * axis::forward, directionOf(in + out)) * turn;
        // The taper goes by point and not by length: three points from 0.04 to 0.02 get 0.04, 0.03
        // and 0.02, however they are spaced.
        const float here = blend(radius, endRadius, i / (path.size() - 1.0f));
        Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            // The half step puts the corners of a four-sided bar at 45, 135, 225 and 315 degrees,
            // so that its sides lie square to the ring's axes.
            ring.push_back(path[i] + turn * Vec3(around(360 * (side + 0.5f) / sides) * here, 0));
        }
    }
    return rings;
}

std::vector<Ring> readLoft(const Data& data) {
    std::vector<Ring> rings;
    for (const Data& row : data["loft"].items(2)) {
        const std::vector<Data> numbers = row.items(5);
        const Vec2 size{numbers[3].number(leastSize, carReach), numbers[4].number(leastSize, carReach)};
        // The smaller dimension sets the cut, so a section of 1 by 0.2 loses 0.06 at each corner.
        rings.push_back(bevelledRing(readPlace(row), size, roundness * std::min(size.x, size.y)));
    }
    return rings;
}

Vec3 centreOf(const Ring& ring) {
    Vec3 sum{};
    for (const Vec3 corner : ring) sum += corner;
    return sum / static_cast<float>(ring.size());
}

}  // namespace

Vec3 Fitting::centre() const {
    // Only the end rings count, so a bend between them does not move the centre.
    return (centreOf(rings.front()) + centreOf(rings.back())) / 2.0f;
}

std::vector<Ring> readFittingRings(const Data& data) {
    std::vector<Ring> rings = data.has("slab")   ? readSlab(data)
                              : data.has("tube") ? readTube(data)
                                                 : readLoft(data);

    // A file may list corners and sections either way round.
    const Ring& first = rings[0];
    const Vec3 facing = glm::cross(first[1] - first[0], first[2] - first[0]);
    // The first ring must face the second. Reversing the order of the rings, and not their
    // corners, keeps the facing but flips the direction to the next ring.
    if (glm::dot(facing, centreOf(rings[1]) - centreOf(first)) < 0) std::ranges::reverse(rings);
    return rings;
}

void addFitting(MeshBuilder& mesh, const Fitting& fitting) {
    const auto add = [&] { addSkin(mesh, fitting.rings, fitting.finish.color); };
    mesh.use(fitting.finish.material);
    // A slab from -0.5 to 0.5 is centred and already spans both sides, so mirroring would draw it
    // twice. One from 0.3 to 0.5 is mirrored.
    if (std::abs(fitting.centre().x) < leastSize) {
        add();
    } else {
        mesh.mirrored(add);
    }
}

}  // namespace cs
