/*
 * Grows the garden's plants from a few shared shapes. A Tree gives proportions, a Foliage gives
 * colours, and addTree turns them into a trunk, boughs and a dome of puffs, with loose sprays in
 * close views. Lower detail uses fewer but larger parts, so that a plant keeps roughly its
 * outline. Shapes vary through m.random, except that bamboo seeds its own generator for each cane.
 * gardenProps exposes the finished table.
 */
#include "content/props/nature.h"
#include "content/props/parts.h"

namespace cs {
namespace {

constexpr Color bark = Color::hex(0x6e4c50);
// The golden angle as a fraction of a turn, about 137.5 degrees. Stepping by it spreads any number
// of items round a circle without lining them up.
constexpr float goldenTurn = 0.382f;

/// The colours of a crown, from its shaded underside to its top.
struct Foliage {
    Color under, top;
};

Foliage blossomOf(Color paint) {
    // Green is cut the most and red hardly at all, so the shaded side turns pinker rather than
    // just darker.
    return {paint * Color{0.97f, 0.76f, 0.86f}, blend(paint, colors::white, 0.45f)};
}

Foliage leavesOf(Color paint) {
    return {paint.shaded(0.68f), paint.shaded(1.2f)};
}

/// A rounded mass of leaves or flowers. Light passes through it, so every facet is lit partly from above.
void addPuff(PropModel& m, Vec3 centre, Vec3 radii, const Foliage& foliage) {
    const auto facet = [&](Vec3 a, Vec3 b, Vec3 c) {
        // Tilts the facet's own normal upwards: one that faces sideways ends up about 35 degrees
        // above the horizon.
        const Vec3 normal = directionOf(directionOf(glm::cross(b - a, c - a)) + 0.7f * axis::up);
        // Drawn once for each facet, so its three corners shift together and the facet reads as
        // one leafy patch.
        const float tone = m.random.range(-0.1f, 0.1f);
        const auto vertex = [&](Vec3 point) {
            return Mesh::Vertex{centre + point * radii, normal,
                                blend(foliage.under, foliage.top, fraction(-0.9f, 1, point.y + tone))};
        };
        m.triangle(vertex(a), vertex(b), vertex(c));
    };
    const int sides = m.byDetail(5, 4, 5);
    // `waist` is how far the two rings lie above and below the middle. At far detail it is 0 and
    // they merge into one.
    const float start = m.random.value(), waist = m.byDetail(0.42f, 0.45f, 0.0f);
    std::vector<Vec3> low, high;
    for (int side = 0; side < sides; ++side) {
        low.push_back(compass(start + 1.0f * side / sides) * m.random.range(0.9f, 1.15f) - axis::up * waist);
        // The upper ring is offset by half a step, so the band between the rings zigzags in
        // triangles.
        high.push_back(waist == 0 ? low.back()
                                  : compass(start + (side + 0.5f) / sides) * m.random.range(0.8f, 1.05f) +
                                        axis::up * waist);
    }
    for (int side = 0; side < sides; ++side) {
        const int next = (side + 1) % sides;
        // The corner order is reversed against the upper cap so that the underside faces outwards.
        facet(low[next], low[side], -(0.45f + 0.7f * waist) * axis::up);
        facet(high[side], high[next], (0.8f + 0.3f * waist) * axis::up);
        // With merged rings there is no band to fill. Far puffs have 10 facets, near ones 20.
        if (waist == 0) continue;
        facet(low[side], low[next], high[side]);
        facet(low[next], high[next], high[side]);
    }
}

/// Loose sprays that break up the outline of a puff.
void addSprays(PropModel& m, Vec3 centre, Vec3 radii, const Foliage& foliage) {
    constexpr int sprays = 6;
    m.use(sheet);
    for (int i = 0; i < sprays; ++i) {
        const Vec3 out = directionOf(compass(i * goldenTurn) + axis::up * m.random.range(-0.9f, 0.9f));
        const Color color = blend(foliage.under, foliage.top, m.random.range(0.5f, 1));
        // Roots lie on the puff's ellipsoid, so the leaves break its outline.
        const Vec3 root = centre + out * radii;
        addLeaf(m, root, root + compass(m.random.value()) * 0.45f, root + out * 0.4f + axis::up * 0.25f,
                color, foliage.top);
    }
    m.use({});
}

struct Tree {
    Vec3 fork;   ///< Where the trunk parts into boughs.
    Vec3 crown;  ///< The middle of the crown's base.
    Vec2 dome;   ///< The crown's radius and height.
    Vec3 puff;   ///< Radii.
    int puffs;
};

void addTree(PropModel& m, const Tree& tree, const Foliage& foliage) {
    // Far trees get no boughs, so the trunk runs straight up to the crown instead of ending at the
    // fork.
    tube(m, -axis::up, m.detail == Detail::Far ? tree.crown : tree.fork, 0.46f, 0.27f, m.byDetail(6, 3, 3),
         bark);
    const int puffs = m.byDetail(tree.puffs, (tree.puffs + 1) / 2, 3);
    // Fewer puffs grow to fill the crown: 9 cut to 3 gives 3^0.38, about 1.52. Their spread is
    // divided by the same factor, which keeps the crown from swelling.
    const float swell = std::pow(1.0f * tree.puffs / puffs, 0.38f);
    for (int i = 0; i < puffs; ++i) {
        // The square root spaces puffs evenly over the crown's area, from the top at i = 0 to the
        // rim at the last one. At least two puffs are needed, or this divides zero by zero.
        const float out = std::sqrt(i / (puffs - 1.0f)) / swell;
        const Vec3 centre = tree.crown + compass(i * goldenTurn) * (tree.dome.x * out) +
                            axis::up * (tree.dome.y * (1 - 1.0f * i / (puffs - 1)) / swell);
        const Vec3 radii = tree.puff * swell * m.random.range(0.85f, 1.15f);
        addPuff(m, centre, radii, foliage);
        if (m.isNear()) addSprays(m, centre, radii, foliage);
        // Every second puff gets a bough, which starts 0.3 below the fork, inside the trunk.
        if (i % 2 == 0 && m.detail != Detail::Far) {
            tube(m, tree.fork - axis::up * 0.3f, centre, 0.2f, 0.05f, 3, bark);
        }
    }
}

void cherry(PropModel& m) {
    addTree(m, {{0.2f, 2.2f, 0.1f}, {0, 4.5f, 0}, {3.2f, 2.3f}, {1.9f, 1.4f, 1.9f}, 9}, blossomOf(m.paint));
}

/// Reaches out along +z, high enough to hang over a road.
void archingCherry(PropModel& m) {
    addTree(m, {{0, 3.3f, 0.7f}, {0, 6.6f, 3}, {4, 2}, {2.1f, 1.35f, 2.1f}, 11}, blossomOf(m.paint));
}

void slenderCherry(PropModel& m) {
    addTree(m, {{-0.2f, 2.8f, 0}, {0, 4.7f, 0}, {2, 4.2f}, {1.7f, 1.6f, 1.7f}, 7}, blossomOf(m.paint));
}

void weepingCherry(PropModel& m) {
    const Foliage blossom = blossomOf(m.paint);
    addTree(m, {{0.3f, 3.6f, 0}, {0, 5.8f, 0}, {2, 1.2f}, {1.7f, 1.1f, 1.7f}, 5}, blossom);
    const int strands = m.byDetail(18, 8, 4);
    for (int i = 0; i < strands; ++i) {
        const Vec3 out = compass(1.0f * i / strands) * m.random.range(2.2f, 3.2f);
        const Color color = blend(blossom.under, blossom.top, m.random.range(0.4f, 1));
        const MeshBuilder::Transformed hanging(m, {out + axis::up * 6.0f});
        lathe(
            m, 3,
            {{0, -m.random.range(3, 4.8f), color}, {m.byDetail(0.5f, 0.7f, 1.0f), -0.9f, color}, {0, 0.3f}});
    }
}

void maple(PropModel& m) {
    addTree(m, {{0.2f, 1.5f, 0}, {0, 2.9f, 0}, {2.1f, 1.7f}, {1.5f, 0.8f, 1.5f}, 7}, leavesOf(m.paint));
}

/// Pruned into flat clouds.
void gardenPine(PropModel& m) {
    // Puffs 1.9 wide but 0.7 high, spread over a dome 4.4 tall, leave gaps between the layers.
    addTree(m, {{0.7f, 3, 0}, {0, 4, 0}, {3, 4.4f}, {1.9f, 0.7f, 1.9f}, 7}, leavesOf(m.paint));
}

void azalea(PropModel& m) {
    addPuff(m, {0, 0.45f, 0}, {1.2f, 0.9f, 1.2f}, {Color::hex(0x3f6e48), m.paint});
    if (m.isNear()) addPuff(m, {1.3f, 0.3f, 0.4f}, {0.8f, 0.65f, 0.8f}, leavesOf(Color::hex(0x5c9450)));
}

void bamboo(PropModel& m) {
    const int canes = m.byDetail(6, 5, 3), joints = m.byDetail(2, 1, 1);
    for (int cane = 0; cane < canes; ++cane) {
        // Seeded by the cane's number, and its position and colour are drawn before anything that
        // depends on detail, so a cane stands in the same place at every level.
        Random random(cane);
        const Vec3 out = compass(cane * goldenTurn), foot = out * random.range(0.5f, 1.7f) - axis::up;
        const Vec3 top = foot + out * random.range(0.5f, 1.8f) + axis::up * random.range(9, 13.5f);
        const Color color = m.paint.shaded(random.range(0.85f, 1.15f));
        const float radius = m.byDetail(0.13f, 0.15f, 0.22f);
        // The previous cane's leaves left `sheet` in force.
        m.use({});
        for (int joint = 0; joint < joints; ++joint) {
            // Each joint tapers to 0.7 of its radius and the next starts at full width again,
            // which marks the node with a step.
            tube(m, blend(foot, top, 1.0f * joint / joints), blend(foot, top, (joint + 1.0f) / joints),
                 radius, radius * 0.7f, 3, color.shaded(joint % 2 ? 1.1f : 1));
        }
        m.use(sheet);
        const int leaves = m.byDetail(11, 5, 3);
        for (int leaf = 0; leaf < leaves; ++leaf) {
            // Leaves start at the top and stay within the upper 45 percent of the cane.
            const Vec3 root = blend(top, foot, 0.45f * leaf / leaves),
                       along = compass(leaf * goldenTurn + cane * 0.2f);
            const Vec3 tip = root + along * random.range(1.3f, 2.2f) + axis::up * random.range(-0.9f, 0.5f);
            // Pushes the middle of the leaf upwards and to one side, further at low detail, so
            // that fewer leaves cover as much.
            const Vec3 belly = blend(root, tip, 0.45f) +
                               (axis::up + glm::cross(along, axis::up)) * m.byDetail(0.55f, 1.0f, 1.7f);
            addLeaf(m, root, belly, tip, color.shaded(0.8f), color.shaded(1.15f));
        }
    }
}

/// Floats.
void waterLilies(PropModel& m) {
    for (int pad = 0; pad < 6; ++pad) {
        // Pads spiral outwards in steps of 0.5 and float 0.06 above the origin, which is meant to
        // lie at the water's surface.
        const MeshBuilder::Transformed afloat(m,
                                              {compass(pad * goldenTurn) * (0.5f * pad) + axis::up * 0.06f});
        lathe(m, 6, {{m.random.range(0.45f, 0.75f), 0, Color::hex(0x6aa858)}, {0, 0}});
        // Pads 0 and 3 carry a flower.
        if (pad % 3 == 0) lathe(m, 4, {{0.1f, 0, m.paint}, {0.35f, 0.3f, paints::white}, {0, 0.2f}});
    }
}

constexpr std::array treeRanges{42.0f, 88.0f, 250.0f};

constexpr PropKind kinds[] = {
    {"cherry", cherry, 3.4f, treeRanges},
    {"archingCherry", archingCherry, 3, treeRanges},
    {"slenderCherry", slenderCherry, 2.6f, treeRanges},
    {"weepingCherry", weepingCherry, 3.2f, treeRanges},
    {"maple", maple, 2.4f, {36, 70, 170}},
    {"gardenPine", gardenPine, 3, treeRanges},
    {"azalea", azalea, 1.3f, {32, 70}},
    {"bamboo", bamboo, 1.5f, {32, 62, 140}},
    {"waterLilies", waterLilies, 3, {80}, false},
};

}  // namespace

std::span<const PropKind> gardenProps() {
    return kinds;
}

}  // namespace cs
