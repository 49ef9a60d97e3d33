/*
 * Stacks shipping containers in rows of random height, drawing just the faces that can show.
 * addContainers first settles the height of each row, then places the containers and turns addSide
 * and addDoors, which both build facing +z, onto the right faces. Colours and heights come from
 * m.random, so the order of the draws shapes the result.
 */
#include "content/props/containers.h"

#include "content/props/parts.h"

namespace cs {
namespace {

constexpr Color liveries[] = {Color::hex(0xe0483a), Color::hex(0xf28a2a), Color::hex(0xf2c53d),
                              Color::hex(0x2f7fd8), Color::hex(0x1fb0a6), Color::hex(0x54ab4c),
                              Color::hex(0xe4e2dc), Color::hex(0xa8453a), Color::hex(0x35549c),
                              Color::hex(0xd8508c)};
constexpr std::string_view shippingLines[] = {"NORD", "ASTRA", "TERN", "", "", "", "", "", ""};
constexpr Vec3 half = containerSize / 2.0f;
constexpr float footShade = 0.68f;
constexpr float frame = 0.15f;  ///< Metres.

/// Faces +z.
void addSide(PropModel& m, Color color, std::string_view line) {
    // The long flank is laid out along x at a depth of half.x, ready for the caller to turn it by
    // 90 degrees.
    wall(m, {-half.z, 0, half.x}, {half.z, 0, half.x}, containerSize.y, color.shaded(footShade), color);
    if (!m.isNear()) return;
    constexpr int ribs = 10;
    constexpr float pitch = containerSize.z / ribs;
    for (int rib = 0; rib < ribs; ++rib) {
        // Ribs fill the middle third of each pitch: with a pitch of 1.22, rib 0 starts at 0.40 -
        // 6.1 = -5.70 and is 0.41 wide.
        const Vec3 foot{(rib + 0.33f) * pitch - half.z, frame, half.x + 0.03f};
        wall(m, foot, foot + axis::right * (pitch / 3), containerSize.y - 2 * frame,
             color.shaded(0.76f * footShade), color.shaded(0.76f));
    }
    signText(m, line, {0, half.y, half.x + 0.07f}, 1, paints::white);
}

/// Faces +z.
void addDoors(PropModel& m, Color color) {
    wall(m, {-half.x, 0, half.z}, {half.x, 0, half.z}, containerSize.y, color.shaded(footShade), color);
    if (!m.isNear()) return;
    const auto addBar = [&](float x, float width, Color bar) {
        panel(m, {x, half.y}, {width, containerSize.y - 2 * frame}, half.z + 0.04f, bar);
    };
    addBar(0, 0.09f, color.shaded(0.4f));
    for (const float x : {-0.6f, 0.6f}) addBar(x, 0.07f, blend(color, paints::white, 0.55f));
}

}  // namespace

void addContainers(PropModel& m, int rows, int tiers) {
    // The height of each row, with an empty one at either end.
    std::vector<int> heights(rows + 2);
    // The upper bound is exclusive, so 4 tiers give heights of 2 to 4, and 1 tier gives exactly 1.
    // Rows need their neighbours' heights below, so this loop must finish first.
    for (int row = 1; row <= rows; ++row) heights[row] = m.random.integer((tiers + 1) / 2, tiers + 1);

    for (int row = 1; row <= rows; ++row) {
        for (int tier = 0; tier < heights[row]; ++tier) {
            const Color livery = liveries[m.random.integer(0, std::size(liveries))];
            const Color color = (m.random.chance(0.3f) ? m.paint : livery).shaded(m.random.range(0.9f, 1));
            const std::string_view line = shippingLines[m.random.integer(0, std::size(shippingLines))];
            const Vec3 foot =
                containerSize * Vec3(row - (rows + 1) / 2.0f, tier, m.random.range(-0.01f, 0.01f));
            const MeshBuilder::Transformed stacked(m, {foot});
            for (const int side : {-1, 1}) {
                {
                    // This scope ends before the flank's turn begins; otherwise the two turns
                    // would add up.
                    const MeshBuilder::Transformed end(m, {{}, euler(0, 90 + 90 * side, 0)});
                    addDoors(m, color);
                }
                const MeshBuilder::Transformed flank(m, {{}, euler(0, 90 * side, 0)});
                // A flank is hidden when the next row reaches this tier. Beside a row of height 2,
                // tiers 0 and 1 are skipped and tier 2 is drawn. The empty end rows keep the outer
                // flanks visible.
                if (tier >= heights[row + side]) addSide(m, color, line);
            }
            if (tier + 1 == heights[row])
                lid(m, axis::up * containerSize.y, {containerSize.x, containerSize.z}, color);
        }
    }
}

}  // namespace cs
