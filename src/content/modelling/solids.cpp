/*
 * Builds solids from outlines. Boxes, beams and extrusions are lists of rings that addSkin joins
 * with quads and closes at both ends, while addLathe makes its own triangles because it needs
 * smooth normals.
 */
#include "content/modelling/solids.h"

namespace cs {

Ring bevelledRing(Vec3 centre, Vec2 size, float bevel) {
    const Vec2 outer = size / 2.0f;
    const Vec2 inner = outer - bevel;
    // There are eight corners even when `bevel` is 0 and they coincide in pairs, so any two of
    // these rings can be joined. A size of (4, 2) with a bevel of 0.5 starts at (2, 0.5) and (1.5,
    // 1).
    Ring ring{{outer.x, inner.y, 0},  {inner.x, outer.y, 0},   {-inner.x, outer.y, 0},
              {-outer.x, inner.y, 0}, {-outer.x, -inner.y, 0}, {-inner.x, -outer.y, 0},
              {inner.x, -outer.y, 0}, {outer.x, -inner.y, 0}};
    for (Vec3& corner : ring) corner += centre;
    return ring;
}

void addSkin(MeshBuilder& mesh, const std::vector<Ring>& rings, Color color) {
    for (std::size_t i = 1; i < rings.size(); ++i) {
        const Ring &from = rings[i - 1], &to = rings[i];
        for (std::size_t corner = 0; corner < from.size(); ++corner) {
            const std::size_t next = (corner + 1) % from.size();
            mesh.quad(from[corner], from[next], to[next], to[corner], color);
        }
    }
    // Reversed, so that the first cap faces away from the rest of the solid.
    mesh.polygon(Ring(rings.front().rbegin(), rings.front().rend()), color);
    mesh.polygon(rings.back(), color);
}

void addExtrusion(MeshBuilder& mesh, const std::vector<Vec2>& outline, float fromX, float toX, Color color) {
    std::vector<Ring> ends(2);
    for (const Vec2 point : outline) {
        // `fromX` must be the smaller x, or the solid is inside out.
        ends[0].emplace_back(fromX, point.y, point.x);
        ends[1].emplace_back(toX, point.y, point.x);
    }
    addSkin(mesh, ends, color);
}

void addBevelledBox(MeshBuilder& mesh, Vec3 centre, Vec3 size, float bevel, Color color) {
    const Vec3 end = axis::forward * (size.z / 2);
    const Vec3 shoulder = end - axis::forward * bevel;
    // The end faces are smaller by the bevel on every side. Each of their corners is a pair in one
    // place, so the cut corner of the box becomes a triangle.
    const Vec2 face = Vec2(size) - 2 * bevel;
    addSkin(mesh,
            {bevelledRing(centre - end, face, 0), bevelledRing(centre - shoulder, size, bevel),
             bevelledRing(centre + shoulder, size, bevel), bevelledRing(centre + end, face, 0)},
            color);
}

void addBeam(MeshBuilder& mesh, Vec3 from, Vec3 to, Vec2 size, Color color) {
    const MeshBuilder::Transformed along(mesh, {from, lookRotation(to - from)});
    const float bevel = std::min(size.x, size.y) / 4;
    addSkin(mesh, {bevelledRing({}, size, bevel), bevelledRing({0, 0, glm::distance(from, to)}, size, bevel)},
            color);
}

void addLathe(MeshBuilder& mesh, const std::vector<LathePoint>& profile, int sides) {
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const LathePoint &from = profile[i - 1], &to = profile[i];
        const auto vertex = [&](const LathePoint& point, int side) {
            const Vec2 out = around(360.0f * (side % sides) / sides);
            // At right angles to the band: from radius 1 to 0 at one z it is (0, 0, 1) times the
            // radius lost, and along a straight tube it points outwards.
            return Mesh::Vertex{
                {out * point.radius, point.z}, {out * (to.z - from.z), from.radius - to.radius}, to.color};
        };
        for (int side = 0; side < sides; ++side) {
            // An end on the axis has all its vertices in one place, so the triangle with two
            // corners there is left out.
            if (from.radius > 0)
                mesh.triangle(vertex(from, side), vertex(from, side + 1), vertex(to, side + 1));
            if (to.radius > 0) mesh.triangle(vertex(from, side), vertex(to, side + 1), vertex(to, side));
        }
    }
}

}  // namespace cs
