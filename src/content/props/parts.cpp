#include "content/props/parts.h"

namespace cs {
namespace {

/// A letter is strokes between the keys of a number pad: 7 is its top left corner and 3 its bottom right.
constexpr std::pair<char, std::string_view> letterStrokes[] = {
    {'A', "1793 46"}, {'C', "9713"},  {'E', "9713 45"},  {'F', "971 46"}, {'H', "71 93 46"}, {'I', "82"},
    {'N', "1739"},    {'O', "17931"}, {'R', "17964 53"}, {'S', "974631"}, {'T', "79 82"},    {'U', "7139"}};

void stroke(MeshBuilder& mesh, Vec3 from, Vec3 to, float weight, Color color) {
    const Vec3 along = directionOf(to - from) * (weight / 2);
    const Vec3 aside = glm::cross(axis::forward, along);
    const Vec3 overshoot = along.x != 0 && along.y != 0 ? Vec3() : along;
    mesh.quad(from - overshoot - aside, to + overshoot - aside, to + overshoot + aside,
              from - overshoot + aside, color);
}

}  // namespace

Vec3 compass(float turns) {
    return {std::sin(2 * pi * turns), 0, std::cos(2 * pi * turns)};
}

void tube(MeshBuilder& mesh, Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Color color) {
    const MeshBuilder::Transformed along(mesh, {from, Quat(axis::up, directionOf(to - from))});
    lathe(mesh, sides, {{fromRadius, 0, color}, {toRadius, glm::distance(from, to)}});
}

void pole(MeshBuilder& mesh, Vec3 from, Vec3 to, float radius, Color color) {
    tube(mesh, from, to, radius, radius, 3, color);
}

void lathe(MeshBuilder& mesh, int sides, std::initializer_list<LatheRing> rings) {
    const auto point = [&](const LatheRing& ring, int side) {
        return compass((side + 0.5f) / sides) * ring.radius + axis::up * ring.height;
    };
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

void stripes(MeshBuilder& mesh, const std::array<Vec3, 4>& corners, int count, Color even, Color odd) {
    const auto& [a, b, c, d] = corners;
    for (int i = 0; i < count; ++i) {
        const float from = static_cast<float>(i) / count;
        const float to = static_cast<float>(i + 1) / count;
        mesh.quad(blend(a, d, from), blend(b, c, from), blend(b, c, to), blend(a, d, to), i % 2 ? odd : even);
    }
}

void lettering(MeshBuilder& mesh, std::string_view text, Vec3 centre, float height, Color color) {
    constexpr float weight = 0.22f, halfWidth = 0.32f, advance = 1.02f, slant = 0.2f;
    const auto widthOf = [&](char letter) { return letter == 'I' ? advance - 2 * halfWidth : advance; };
    float pen = 0;
    for (const char letter : text) pen += widthOf(letter) / 2;

    // Seen from +z, x runs to the left.
    MeshBuilder upright;
    for (const char letter : text) {
        const float middle = pen - widthOf(letter) / 2;
        pen -= widthOf(letter);
        const auto found =
            std::ranges::find(letterStrokes, letter, [](const auto& row) { return row.first; });
        if (found == std::end(letterStrokes)) continue;

        const std::string_view keys = found->second;
        const auto at = [&](char key) {
            return Vec3(middle - ((key - '1') % 3 - 1) * halfWidth, ((key - '1') / 3 - 1) * (1 - weight) / 2,
                        0);
        };
        for (std::size_t i = 1; i < keys.size(); ++i) {
            if (keys[i - 1] != ' ' && keys[i] != ' ')
                stroke(upright, at(keys[i - 1]), at(keys[i]), weight, color);
        }
    }

    const Mesh letters = upright.build();
    const auto slanted = [&](std::size_t index) {
        const Vec3 point = letters.vertices[letters.indices[index]].position;
        return centre + height * Vec3(point.x - slant * point.y, point.y, 0);
    };
    for (std::size_t i = 0; i < letters.indices.size(); i += 3) {
        mesh.triangle(slanted(i), slanted(i + 1), slanted(i + 2), color);
    }
}

}  // namespace cs
