/*
 * Builds the meshes of trees, undergrowth, rocks, dead wood and mist, and lists them in a table
 * that woodlandProps returns. Trees are put together from shared helpers: addBoughs makes a cone
 * of needles, which addConifer stacks into tiers, and addFoliage makes a ball of leaves. Builders
 * read the model's detail to choose the number of sides and parts, often using fewer but larger
 * shapes when it is lower. They also share the model's random source and its current material, so
 * m.use must come before the shapes it is meant for.
 */
#include "content/props/nature.h"
#include "content/props/parts.h"

// What grows in a northern forest, and what lies on its floor.

namespace cs {
namespace {

constexpr Color darkBark = Color::hex(0x5c4433);
constexpr Color redBark = Color::hex(0xa8683f);
constexpr Color birchBark = Color::hex(0xf1eee4);
constexpr Color moss = Color::hex(0x6f9440);
constexpr Color youngNeedles = Color::hex(0xa9c56a);

struct Conifer {
    float height;
    float radius;    ///< Of the lowest boughs.
    float bareStem;  ///< Metres below them.
};

/// A skirt of boughs, dark where the next one shades it. From close by, its hem is cut into points.
void addBoughs(PropModel& m, Vec3 hem, float radius, float height, int sides) {
    const Color inner = m.paint.shaded(0.68f), tip = blend(m.paint.shaded(1.12f), youngNeedles, 0.12f);
    // A random turn for each skirt keeps the corners of stacked tiers from lining up.
    const float twist = m.random.value();
    // Close up, every second point is pulled in to 0.64 of the radius and raised, which cuts the
    // notches. The doubled count is even, so the pattern also closes where the rim meets its
    // start.
    const int count = m.isNear() ? 2 * sides : sides;
    std::vector<Vec3> rim;
    for (int i = 0; i < count; ++i) {
        const Vec3 out = compass(twist + 1.0f * i / count) * radius * m.random.range(0.9f, 1.15f);
        rim.push_back(hem + (m.isNear() && i % 2 ? 0.64f * out + axis::up * 0.17f * height : out));
    }
    const Vec3 apex = hem + axis::up * height;
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        // One normal for the whole face gives flat shading, which is why the corners are not
        // shared between faces. Reversing the order of the edges would turn it the other way.
        const Vec3 normal = directionOf(glm::cross(rim[next] - rim[i], apex - rim[i]));
        const auto hemAt = [&](int at) {
            return Mesh::Vertex{rim[at], normal, m.isNear() && at % 2 ? m.paint.shaded(0.85f) : tip};
        };
        m.triangle(hemAt(i), hemAt(next), {apex, normal, inner});
    }
}

void addConifer(PropModel& m, const Conifer& tree) {
    if (m.detail != Detail::Far) {
        lathe(m, m.byDetail(5, 3, 3), {{0.03f * tree.height, -1, darkBark}, {0, 0.8f * tree.height}});
    }
    if (m.isNear()) m.use(sheet);
    const int tiers = m.byDetail(6, 4, 2);
    // The far model has no trunk, so its boughs start at the ground instead of floating above it.
    const float stem = m.detail == Detail::Far ? 0 : tree.bareStem;
    for (int tier = 0; tier < tiers; ++tier) {
        // The extra half keeps the share below 1, so the top tier still has height and width. For
        // the 16 m spruce close up, tier 5 has share 0.77, its hem at 12.9 m and a radius of about
        // 1 m.
        const float share = tier / (tiers + 0.5f);
        const float hem = blend(stem, tree.height, share);
        // A skirt is about twice as tall as the step to the next hem, so the tiers overlap and
        // hide the stem. The limit stops the upper ones at the tree's height.
        const float height = std::min(tree.height - hem, 2.1f * (tree.height - stem) / tiers);
        addBoughs(m, axis::up * hem, tree.radius * (1 - 0.92f * share), height, m.byDetail(6, 5, 4));
    }
}

/// A thicket for the far slopes, with three faces to a tree.
void farFirs(PropModel& m) {
    constexpr int trees = 4;
    for (int i = 0; i < trees; ++i) {
        // The trees are sunk by 2 m, so that their hems stay buried where the ground falls away.
        addBoughs(m, compass(1.0f * i / trees) * m.random.range(3, 7) - axis::up * 2.0f, 4.6f,
                  m.random.range(14, 22), 3);
    }
}

/// A ragged ball of leaves. Light comes through them, so its faces are lit as if they leant towards the sky.
void addFoliage(PropModel& m, Vec3 centre, float radius) {
    const int sides = m.byDetail(5, 4, 3);
    const Color color = m.paint.shaded(m.random.range(0.85f, 1.05f));
    std::vector<Vec3> belt;
    for (int i = 0; i < 2 * sides; ++i) {
        // Even points lie low and odd ones high, so the belt zigzags once round the ball. Using
        // the centre's height as part of the turn twists balls at different heights differently.
        const Vec3 out = compass(centre.y + 0.5f * i / sides) + axis::up * (i % 2 ? 0.55f : -0.5f);
        belt.push_back(out * m.random.range(0.8f, 1.05f));
    }
    const auto face = [&](Vec3 a, Vec3 b, Vec3 c) {
        // The corners are offsets from the ball's centre, so their sum points outwards, whichever
        // way round they are given.
        const Vec3 normal = directionOf(directionOf(a + b + c) + 0.7f * axis::up);
        const auto vertex = [&](Vec3 out) { return Mesh::Vertex{centre + out * radius, normal, color}; };
        m.triangle(vertex(a), vertex(b), vertex(c));
    };
    const auto at = [&](int i) { return belt[i % belt.size()]; };
    // Each step covers one low and one high gap: two triangles fill the belt, one closes the top
    // and one the bottom. The indices run past the end, so at() wraps them.
    for (int i = 0; i < 2 * sides; i += 2) {
        face(at(i), at(i + 2), at(i + 1));
        face(at(i + 1), at(i + 2), at(i + 3));
        face(at(i + 1), at(i + 3), 1.25f * axis::up);
        face(at(i + 2), at(i), -1.05f * axis::up);
    }
}

/// Tall and bare, with a few flat cushions of needles.
void scotsPine(PropModel& m) {
    constexpr int limbs = 4;
    const Vec3 knee{0.35f, 7, 0}, top{0, 18, 0.3f};
    // Close up the trunk bends at the knee. The lower part runs 0.1 m past it and ends as wide as
    // the upper part begins, which hides the joint.
    if (m.isNear())
        tube(m, -axis::up, knee + axis::up * 0.1f, 0.48f, 0.34f, 5, blend(darkBark, redBark, 0.5f));
    tube(m, m.isNear() ? knee : -axis::up, top, m.byDetail(0.34f, 0.5f, 0.5f), 0.12f, m.byDetail(5, 3, 3),
         redBark);
    addBoughs(m, top - axis::up * 1.5f, 2.4f, 3.4f, 5);
    m.use(sheet);
    for (int limb = 0; limb < limbs; ++limb) {
        const Vec3 root = blend(knee, top, 0.35f + 0.14f * limb);
        // Higher limbs are shorter, and 0.38 of a turn between them keeps any of the four from
        // growing straight above another.
        const Vec3 end = root + compass(0.38f * limb) * (2.1f - 0.3f * limb) + axis::up * 0.3f;
        if (m.isNear()) tube(m, root - axis::up, end + axis::up * 0.5f, 0.14f, 0.06f, 3, redBark);
        addBoughs(m, end, 2.7f - 0.15f * limb, 2.3f, m.byDetail(5, 4, 3));
    }
}

void birch(PropModel& m) {
    const Vec3 top{0.5f, 9, 0.2f};
    tube(m, -axis::up, top, 0.27f, 0.1f, m.byDetail(5, 3, 3), birchBark);
    for (float share = 0.16f; m.isNear() && share < 0.55f; share += m.random.range(0.06f, 0.12f)) {
        const Vec3 scar = blend(-axis::up, top, share) + compass(m.random.value()) * 0.05f;
        // The band is 0.01 thinner than the trunk at the same share, but sits 0.05 off its axis,
        // so it shows on one side only.
        const float radius = blend(0.26f, 0.09f, share);
        tube(m, scar, scar + axis::up * 0.13f, radius, radius, 4, paints::charcoal.shaded(1.8f));
    }
    addFoliage(m, top, m.byDetail(1.6f, 1.7f, 1.9f));
    const int boughs = m.byDetail(4, 2, 1);
    for (int bough = 0; bough < boughs; ++bough) {
        const Vec3 root = blend(-axis::up, top, 0.62f + 0.25f * (bough + 0.5f) / boughs);
        // Fewer boughs come with larger balls, set closer to the trunk, so the crown keeps its
        // bulk: four of 1.35 close up, one of 2.3 far away.
        addFoliage(m, root + compass(0.41f * bough) * m.byDetail(1.35f, 1.0f, 0.3f),
                   m.byDetail(1.35f, 1.7f, 2.3f));
    }
}

void fern(PropModel& m) {
    constexpr int fronds = 6;
    m.use(sheet);
    for (int i = 0; i < fronds; ++i) {
        const Vec3 out = compass((i + m.random.value() / 2) / fronds) * m.random.range(0.8f, 1.2f);
        const Vec3 knee = out * 0.6f + axis::up * m.random.range(0.7f, 1.1f);
        const Vec3 aside = glm::cross(axis::up, out) * 0.22f;
        // Both leaves start from the same edge at the knee. One runs down to the root and darkens,
        // the other out to the tip and brightens, so the frond arches.
        addLeaf(m, knee - aside, knee + aside, {}, m.paint, m.paint.shaded(0.6f));
        addLeaf(m, knee - aside, knee + aside, knee + out * 0.85f - axis::up * 0.1f, m.paint,
                m.paint.shaded(1.25f));
    }
}

/// Thin stems, each ending in a head of the map's colour.
void addStems(PropModel& m, int count, float height, Vec2 head) {
    constexpr Color green = Color::hex(0x86a548);
    m.use(sheet);
    for (int i = 0; i < count; ++i) {
        // The stem and its head share this half-width, head.x.
        const Vec3 out = compass(1.0f * i / count), aside = glm::cross(axis::up, out) * head.x;
        const Vec3 foot = out * m.random.range(0.2f, 0.9f) - axis::up * 0.1f;
        const Vec3 tip = foot + out * 0.25f + axis::up * height * m.random.range(0.65f, 1.1f);
        addLeaf(m, foot - aside, foot + aside, tip, green.shaded(0.7f), green.shaded(1.2f));
        // Only even stems carry a head: 5 of the 9 reeds and 4 of the 8 flowers.
        if (i % 2 == 0) {
            // head.y is the share of the stem that the head covers. For reeds it runs from 0.85 of
            // the stem to 1.1, just past the tip.
            const Vec3 neck = blend(foot, tip, 1 - head.y);
            addLeaf(m, neck - aside, neck + aside, blend(foot, tip, 1.1f), m.paint, m.paint.shaded(1.2f));
        }
    }
}

void lilyPads(PropModel& m) {
    for (int i = 0; i < 4; ++i) {
        const MeshBuilder::Transformed afloat(m, {compass(0.27f * i) * m.random.range(0.9f, 2.2f)});
        lathe(m, 5, {{m.random.range(0.4f, 0.75f), 0.06f, m.paint}, {0, 0.07f}});
    }
}

void mossyRock(PropModel& m) {
    addLump(m, {}, {1.2f, 1, 0.95f}, m.paint, moss);
    if (m.isNear()) addLump(m, {0.7f, -0.1f, 0.7f}, {0.6f, 0.6f, 0.5f}, m.paint, moss.shaded(1.15f));
}

void stump(PropModel& m) {
    lathe(m, 6, {{0.85f, -0.3f, darkBark}, {0.48f, 0.25f, darkBark}, {0.44f, 0.85f, m.paint}, {0, 0.87f}});
}

void fallenTree(PropModel& m) {
    addLog(m, {-2.8f, 0.2f, 0}, {2.8f, 0.35f, 0}, 0.45f, darkBark);
    tube(m, {0.8f, 0.4f, 0}, {1.4f, 1.6f, 0.4f}, 0.14f, 0.04f, 3, darkBark);
    addLump(m, {-1.2f, 0.4f, 0}, {0.9f, 0.35f, 0.45f}, m.paint, m.paint.shaded(1.1f));
}

/// A low bank of it, thinning to nothing at its edges. It looks alike from every side.
void mist(PropModel& m) {
    constexpr int sides = 6;
    m.use({.shading = Material::Shading::Unlit, .blend = Material::Blend::Alpha, .doubleSided = true});
    for (const float turn : {0.0f, 0.25f}) {
        const auto rim = [&](int side) {
            const Vec3 round = compass(1.0f * side / sides);
            // The rim follows an upright ellipse that reaches below the ground. Its alpha of 0
            // against the solid middle makes the fade, and the second sheet stands at right angles
            // to the first.
            return Mesh::Vertex{compass(turn) * (22 * round.z) + axis::up * (2.2f + 3.2f * round.x), axis::up,
                                m.paint.withAlpha(0)};
        };
        for (int side = 0; side < sides; ++side) {
            m.triangle({axis::up * 1.6f, axis::up, m.paint}, rim(side), rim(side + 1));
        }
    }
}

constexpr std::array treeRanges{44.0f, 105.0f, 250.0f};

// Conifer's values go by position: the fir is 11 m tall, with boughs 3.3 m in radius that start
// 1.1 m up.
constexpr PropKind kinds[] = {
    {"spruce",
     [](PropModel& m) {
         addConifer(m, {16, 3.5f, 2.4f});
     },
     2.1f, treeRanges},
    {"fir",
     [](PropModel& m) {
         addConifer(m, {11, 3.3f, 1.1f});
     },
     2, treeRanges},
    {"sapling",
     [](PropModel& m) {
         addConifer(m, {4, 1.5f, 0.3f});
     },
     0.9f,
     {0, 60, 120}},
    {"farFirs", farFirs, 6, {0, 0, 480}, false},
    {"scotsPine", scotsPine, 1.4f, {44, 105, 200}},
    {"birch", birch, 1.6f, {48, 105, 220}},
    {"fern", fern, 0.6f, {62}, false},
    {"reeds",
     [](PropModel& m) {
         addStems(m, 9, 2.3f, {0.09f, 0.15f});
     },
     0.7f,
     {105},
     false},
    {"wildflowers",
     [](PropModel& m) {
         addStems(m, 8, 1, {0.11f, 0.4f});
     },
     0.5f,
     {60},
     false},
    {"lilyPads", lilyPads, 2, {90}, false},
    {"mossyRock", mossyRock, 1.2f, {45, 90, 170}},
    {"stump", stump, 0.9f, {70}},
    {"fallenTree", fallenTree, 2.4f, {0, 80}},
    {"mist", mist, 9, {INFINITY}, false},
};

}  // namespace

std::span<const PropKind> woodlandProps() {
    return kinds;
}

}  // namespace cs
