/*
 * Turns simple shapes into quads and triangles for the prop builders. Round and barred pieces go
 * through lathe, which works along the y axis, and tube turns that axis to point from one end to
 * the other. Flat pieces fix their corner order by the side that is to be seen.
 */
#include "content/props/parts.h"

#include "content/modelling/lettering.h"

namespace cs {

Vec3 compass(float turns) {
    return {std::sin(2 * pi * turns), 0, std::cos(2 * pi * turns)};
}

void tube(MeshBuilder& mesh, Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Color color) {
    // `from` and `to` have to differ, since their difference gives the direction.
    const MeshBuilder::Transformed along(mesh, {from, Quat(axis::up, directionOf(to - from))});
    lathe(mesh, sides, {{fromRadius, 0, color}, {toRadius, glm::distance(from, to)}});
}

void pole(MeshBuilder& mesh, Vec3 from, Vec3 to, float radius, Color color) {
    tube(mesh, from, to, radius, radius, 3, color);
}

void lathe(MeshBuilder& mesh, int sides, std::initializer_list<LatheRing> rings) {
    const auto point = [&](const LatheRing& ring, int side) {
        // The half step puts flat sides, not corners, towards +z, so four sides make a square in
        // line with the axes. Its width is 1.41 times the radius.
        return compass((side + 0.5f) / sides) * ring.radius + axis::up * ring.height;
    };
    // Takes the rings in pairs, so the list must not be empty, and the last ring's colour is
    // unused. Two rings at one height make a flat ledge or lid, and a radius of 0 closes the shape
    // to a point.
    for (auto low = rings.begin(), high = low + 1; high != rings.end(); low = high++) {
        for (int side = 0; side < sides; ++side) {
            mesh.quad(point(*low, side), point(*low, side + 1), point(*high, side + 1), point(*high, side),
                      low->color);
        }
    }
}

void panel(MeshBuilder& mesh, Vec2 centre, Vec2 size, float z, Color color) {
    const Vec2 min = centre - size / 2.0f;
    const Vec2 max = centre + size / 2.0f;
    mesh.quad({min, z}, {max.x, min.y, z}, {max, z}, {min.x, max.y, z}, color);
}

void wall(MeshBuilder& mesh, Vec3 from, Vec3 to, float height, Color low, Color high) {
    // Follows the right-hand rule: +x crossed with up gives +z. Swapping the feet turns the wall
    // to face the other way.
    const Vec3 normal = directionOf(glm::cross(to - from, axis::up)), up = axis::up * height;
    mesh.triangle({from, normal, low}, {to, normal, low}, {to + up, normal, high});
    mesh.triangle({from, normal, low}, {to + up, normal, high}, {from + up, normal, high});
}

void lid(MeshBuilder& mesh, Vec3 centre, Vec2 size, Color color) {
    const Vec3 x = axis::right * (size.x / 2), z = axis::forward * (size.y / 2);
    mesh.quad(centre - x - z, centre - x + z, centre + x + z, centre + x - z, color);
}

void block(MeshBuilder& mesh, Vec3 foot, Vec3 size, Color color) {
    // In this order each wall faces outwards. The underside is not drawn.
    constexpr Vec3 corners[] = {{-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f}};
    for (int i = 0; i < 4; ++i) {
        wall(mesh, foot + corners[i] * size, foot + corners[(i + 1) % 4] * size, size.y, color.shaded(0.75f),
             color);
    }
    lid(mesh, foot + axis::up * size.y, {size.x, size.z}, color);
}

void girder(MeshBuilder& mesh, Vec3 from, Vec3 to, float radius, Color color) {
    tube(mesh, from, to, radius, radius, 4, color);
}

void stripes(MeshBuilder& mesh, const std::array<Vec3, 4>& corners, int count, Color even, Color odd) {
    const auto& [a, b, c, d] = corners;
    for (int i = 0; i < count; ++i) {
        const float from = static_cast<float>(i) / count;
        // The same sum as the next stripe's `from`, so their edges coincide.
        const float to = static_cast<float>(i + 1) / count;
        mesh.quad(blend(a, d, from), blend(b, c, from), blend(b, c, to), blend(a, d, to), i % 2 ? odd : even);
    }
}

void signText(MeshBuilder& mesh, std::string_view text, Vec3 centre, float height, Color color) {
    constexpr float stretch = 1.5f, slant = 0.2f, weight = 0.26f;
    const MeshBuilder::Transformed facingFront(mesh, {centre, euler(0, 180, 0)});
    for (Stroke stroke : lettering(text, {}, height)) {
        // Widened first, then slanted by height, so the slant itself isn't stretched.
        for (Vec2& point : stroke) point.x = stretch * point.x + slant * point.y;
        // Squared-off ends, so that every letter is equally tall.
        if (stroke.front() != stroke.back()) {
            // Each open end grows by half the line's weight: for a height of 2.6 that is 0.26 *
            // 2.6 / 2 = 0.34. A closed stroke has no ends to extend.
            stroke.front() += glm::normalize(stroke[0] - stroke[1]) * (weight * height / 2);
            stroke.back() += glm::normalize(stroke.back() - stroke.end()[-2]) * (weight * height / 2);
        }
        addStroke(mesh, stroke, weight * height, color);
    }
}

}  // namespace cs
