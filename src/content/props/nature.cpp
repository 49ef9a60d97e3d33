/*
 * Grows palms, bushes, grass and rocks out of two pieces, a pointed leaf and a faceted lump, and
 * lists them in the table that natureProps returns. A palm is a chain of tubes with a crown of
 * fronds, each of which is a row of leaves along an arched rib. Random draws from the model vary
 * the fronds, blades and lumps, while the detail level sets how many pieces most of them get.
 * Crowns and grass leave the double-sided material in use, so a part that needs another one has to
 * set it first.
 */
#include "content/props/nature.h"

#include "content/props/parts.h"

namespace cs {
namespace {

constexpr Color bark = Color::hex(0xa47c55);
constexpr Color sunlitLeaf = Color::hex(0xc3d94e);

/// A rib that leaves `root` at `lift` (its first slope) and arches down, with leaflets to both sides.
void addFrond(PropModel& m, Vec3 root, Vec3 out, float length, float lift, Color color) {
    // At t = 1 the tip is at 0.65 * lift - 0.5 lengths above the root: a lift of 1.15 ends about
    // 0.25 above it, and one of 0.2 ends 0.37 below.
    const auto rib = [&](float t) {
        return root +
               length * (out * t * (1 - 0.15f * t) + axis::up * t * (lift - (0.5f + 0.35f * lift) * t));
    };
    const Color tipColor = blend(color, sunlitLeaf, 0.35f);
    const int leaflets = m.byDetail(6, 3, 1);
    for (const float side : {-1.0f, 1.0f}) {
        // The downward share makes the leaflets on both sides hang from the rib.
        const Vec3 aside = (glm::cross(axis::up, out) * side - axis::up * 0.55f) * length;
        if (leaflets == 1) {
            addLeaf(m, root, rib(1), rib(0.5f) + aside * 0.15f + axis::up * 0.15f * length, color, tipColor);
            continue;
        }
        for (int i = 0; i < leaflets; ++i) {
            const float t = static_cast<float>(i) / leaflets, step = 1.0f / leaflets;
            // Widest a little before the middle of the rib. With six leaflets the factor goes from
            // about 0.15 at the root through 0.21 to 0.10 at the tip.
            const float width = 0.21f * std::sin(pi * (0.2f + 0.7f * (t + step / 2)));
            // Each base is 1.35 steps long, so it overlaps the next leaflet and leaves no gap. The
            // last one would run past the rib's end, hence the limit of 1.
            addLeaf(m, rib(t), rib(std::min(1.0f, t + 1.35f * step)), rib(t + 1.15f * step) + aside * width,
                    color, tipColor);
        }
    }
}

void addCrown(PropModel& m, Vec3 top, float length) {
    m.use(sheet);
    const int fronds = m.byDetail(12, 8, 7);
    for (int i = 0; i < fronds; ++i) {
        constexpr float lifts[] = {0.2f, 1.15f, 0.6f};
        const float lift = lifts[i % 3] + m.random.range(-0.12f, 0.12f);
        // The jitter is at most a fifth of the gap between fronds, so they keep their order round
        // the trunk. Steeper fronds are lighter: a lift of 0.2 is shaded by 0.81, one of 1.15 by
        // about 1.1.
        addFrond(m, top, compass((i + m.random.range(-0.2f, 0.2f)) / fronds),
                 length * m.random.range(0.9f, 1.1f), lift, m.paint.shaded(0.75f + 0.3f * lift));
    }
}

/// The trunk leaves the ground aslant and straightens towards `top`.
void addPalm(PropModel& m, Vec3 top, float frondLength) {
    const int joints = m.byDetail(6, 3, 2);
    // Halfway up, t * (2 - t) is already 0.75, so most of the lean is in the lower half and the
    // trunk is upright at the top. It starts 0.5 below the ground.
    const auto trunk = [&](int joint) {
        const float t = static_cast<float>(joint) / joints;
        return Vec3(top.x * t * (2 - t), blend(-0.5f, top.y, t), top.z * t * (2 - t));
    };
    // Needed for twinPalm, where the first palm's crown has left `sheet` in use.
    m.use({});
    for (int joint = 0; joint < joints; ++joint) {
        const auto radius = [&](int at) { return blend(0.33f, 0.17f, std::sqrt(1.0f * at / joints)); };
        // Each joint flares at its upper end and runs 0.08 into the next, which makes the rings of
        // the trunk and hides the bends.
        tube(m, trunk(joint), trunk(joint + 1) + axis::up * 0.08f, radius(joint),
             radius(joint + 1) * m.byDetail(1.2f, 1.1f, 1.1f), m.byDetail(5, 3, 3),
             bark.shaded(joint % 2 ? 1 : 0.88f));
    }
    if (m.isNear()) m.ellipsoid(top - axis::up * 0.25f, Vec3(0.48f), 4, 2, paints::darkTimber);
    addCrown(m, top, frondLength);
}

void twinPalm(PropModel& m) {
    addPalm(m, {1.9f, 8.6f, 0.6f}, 3.8f);
    addPalm(m, {-2.4f, 6.3f, 0.9f}, 3.3f);
}

void rock(PropModel& m) {
    addLump(m, {}, {1.15f, 1.1f, 0.9f}, m.paint, m.paint.shaded(1.1f));
    if (m.detail != Detail::Far)
        addLump(m, {0.45f, -0.1f, 0.65f}, {0.6f, 0.7f, 0.55f}, m.paint, m.paint.shaded(1.1f));
}

void bush(PropModel& m) {
    const Color top = blend(m.paint, sunlitLeaf, 0.2f);
    addLump(m, {0, 0.2f, 0}, {1.2f, 1.1f, 1.1f}, m.paint, top);
    if (m.detail != Detail::Far) addLump(m, {1.1f, 0.1f, 0.4f}, Vec3(0.8f), m.paint.shaded(1.1f), top);
    if (m.isNear()) addLump(m, {-0.8f, 0.1f, 0.7f}, Vec3(0.65f), m.paint.shaded(0.9f), top);
}

void floweringBush(PropModel& m) {
    constexpr Color leaves = Color::hex(0x4c9645);
    addLump(m, {0, 0.2f, 0}, {1.15f, 1, 1.15f}, leaves, leaves.shaded(1.15f));
    const int blossoms = m.byDetail(14, 0, 4);
    for (int i = 0; i < blossoms; ++i) {
        // About 137.5 degrees, the golden angle, so successive blossoms don't line up in columns
        // as they climb.
        constexpr float goldenTurn = 0.382f;
        const Vec3 out = directionOf(compass(i * goldenTurn) + axis::up * (0.1f + 1.6f * i / blossoms));
        const Vec3 middle = out * 1.05f + axis::up * 0.2f;
        // With a top radius of 0 the tube is a cone. The middle detail level has no blossoms, so
        // its radius of 0 is not used.
        tube(m, middle, middle + out * 0.2f, m.byDetail(0.22f, 0.0f, 0.4f), 0, 4, m.paint);
    }
}

void grassTuft(PropModel& m) {
    constexpr int blades = 9;
    m.use(sheet);
    for (int blade = 0; blade < blades; ++blade) {
        const Vec3 out = compass(1.0f * blade / blades);
        const Vec3 foot = out * 0.15f - axis::up * 0.1f, aside = glm::cross(axis::up, out) * 0.12f;
        addLeaf(m, foot - aside, foot + aside,
                out * m.random.range(0.3f, 0.9f) + axis::up * m.random.range(0.7f, 1.3f),
                m.paint.shaded(0.8f), m.paint.shaded(1.2f));
    }
}

constexpr std::array palmRanges{55.0f, 110.0f, 330.0f};

constexpr PropKind kinds[] = {
    {"palm",
     [](PropModel& m) {
         addPalm(m, {0, 9.5f, 1.4f}, 4.2f);
     },
     1.6f, palmRanges},
    {"leaningPalm",
     [](PropModel& m) {
         addPalm(m, {0, 8.6f, 4.2f}, 4);
     },
     1.6f, palmRanges},
    {"twinPalm", twinPalm, 3.2f, palmRanges},
    {"dwarfPalm",
     [](PropModel& m) {
         addCrown(m, {0, 0.5f, 0}, 2.3f);
     },
     2,
     {30, 60, 110}},
    {"bush", bush, 1.8f, {45, 90, 200}},
    {"floweringBush", floweringBush, 1.4f, {55, 0, 130}},
    {"grassTuft", grassTuft, 0.5f, {70}, false},
    {"rock", rock, 1.3f, {60, 120, 300}},
};

}  // namespace

void addLeaf(PropModel& m, Vec3 a, Vec3 b, Vec3 tip, Color color, Color tipColor) {
    // Not the true normal of the triangle: a level leaf gets one that leans from straight up by
    // about 27 degrees towards its tip.
    const Vec3 normal = directionOf(axis::up + 0.5f * directionOf(tip - a));
    m.triangle({a, normal, color}, {b, normal, color}, {tip, normal, tipColor});
}

void addLump(PropModel& m, Vec3 centre, Vec3 radii, Color color, Color topColor) {
    const int sides = m.byDetail(7, 5, 4);
    // The random points are all drawn before any face, because neighbouring faces share them;
    // drawing them anew for each face would open cracks. Shoulders sit half a step round from the
    // feet.
    std::vector<Vec3> foot, shoulder;
    for (int side = 0; side < sides; ++side) {
        foot.push_back(centre +
                       radii * (compass(1.0f * side / sides) * m.random.range(0.9f, 1.2f) - axis::up * 0.4f));
        shoulder.push_back(centre + radii * (compass((side + 0.5f) / sides) * m.random.range(0.6f, 0.95f) +
                                             axis::up * m.random.range(0.45f, 0.95f)));
    }
    for (int side = 0; side < sides; ++side) {
        const int next = (side + 1) % sides;
        m.triangle(foot[side], foot[next], shoulder[side], color.shaded(m.random.range(0.85f, 1)));
        m.triangle(foot[next], shoulder[next], shoulder[side], color.shaded(m.random.range(0.92f, 1.05f)));
        m.triangle(shoulder[side], shoulder[next], centre + axis::up * radii.y, topColor);
    }
}

void addLog(PropModel& m, Vec3 from, Vec3 to, float radius, Color color) {
    constexpr Color sawn = Color::hex(0xe3c08a);
    const float length = glm::distance(from, to);
    const MeshBuilder::Transformed along(m, {from, Quat(axis::up, directionOf(to - from))});
    // The rings at radius 0 close both ends, so the sawn colour covers the two discs and `color`
    // the length between.
    lathe(m, m.byDetail(6, 5, 4), {{0, 0, sawn}, {radius, 0, color}, {radius, length, sawn}, {0, length}});
}

std::span<const PropKind> natureProps() {
    return kinds;
}

}  // namespace cs
