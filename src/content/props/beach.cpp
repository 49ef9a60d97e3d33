/*
 * Builds the beach props by adding coloured primitives to a PropModel, and lists the builders in a
 * table that beachProps exposes. Builders scale their work to m.detail and take their main colour
 * from m.paint. Two kinds of state carry over between calls: the material set by m.use, which
 * holds until the next m.use, and the transform, which lasts as long as its Transformed local.
 * Helpers therefore draw in whatever frame the caller has set up, with y upwards and fronts
 * towards +z.
 */
#include "content/props/parts.h"
#include "content/props/prop.h"

namespace cs {
namespace {

constexpr Color thatch = Color::hex(0xd9b062);

/// A platform `height` above the ground, with steps down from its front.
void addStiltedDeck(PropModel& m, Vec2 half, float height, Color color) {
    // The box is centred 0.08 below `height` and is 0.16 thick, so its top lies exactly at
    // `height`, where callers put their own floor.
    m.box({0, height - 0.08f, 0}, {2 * half.x, 0.16f, 2 * half.y}, color);
    m.mirrored([&] {
        for (const float z : {-half.y, half.y}) {
            // Posts start 1.2 below the origin, so they still meet ground that falls away, and
            // they lean inwards as they rise.
            pole(m, {half.x, -1.2f, z}, {half.x - 0.15f, height, z * 0.92f}, 0.13f, color.shaded(0.8f));
        }
        // Leaves only the lambda, so the steps further down are built at every detail level.
        if (!m.isNear()) return;
        const Vec3 corner{half.x - 0.1f, height + 0.9f, half.y - 0.1f};
        // Once mirrored, the gate posts stand at x = -0.6 and 0.6, which leaves a gap for the
        // steps, 1.1 wide.
        const Vec3 gate{0.6f, corner.y, corner.z};
        for (const Vec3 top : {corner, gate}) pole(m, top - axis::up * 0.9f, top, 0.06f, paints::white);
        for (const Vec3 end : {gate, Vec3(corner.x, corner.y, 0)}) pole(m, corner, end, 0.06f, paints::white);
    });
    // The foot moves out as the deck rises: for the hut, with height 1.2 and half.y 2.5, it lies
    // at z = 2.5 + 1.44 + 0.5 = 4.44.
    const Vec3 head{0.55f, height, half.y}, foot{0.55f, -0.4f, half.y + 1.2f * height + 0.5f},
        width{1.1f, 0, 0};
    m.use(sheet);
    stripes(m, {foot - width, foot, head, head - width}, m.isNear() ? 9 : 1, color, color.shaded(0.7f));
    m.use({});
}

/// Four planked walls round the origin.
void addWalls(PropModel& m, Vec3 size, Color even, Color odd) {
    for (int wall = 0; wall < 4; ++wall) {
        const MeshBuilder::Transformed turned(m, {{}, euler(0, 90.0f * wall, 0)});
        // Odd walls swap width and depth. A size of 4 by 2 gives x = 2, z = 1 for wall 0 and x =
        // 1, z = 2 for wall 1.
        const float x = (wall % 2 ? size.z : size.x) / 2, z = (wall % 2 ? size.x : size.z) / 2;
        stripes(m, {{{-x, size.y, z}, {-x, 0, z}, {x, 0, z}, {x, size.y, z}}}, m.byDetail(7, 7, 1), even,
                odd);
    }
}

void addWindow(PropModel& m, Vec2 centre, Vec2 size, float z) {
    // The frame shows 0.125 on each side of the glass. The different offsets from the wall keep
    // the layers from flickering through each other.
    if (m.isNear()) panel(m, centre, size + 0.25f, z + 0.03f, paints::white);
    panel(m, centre, size, z + 0.06f, paints::glass);
}

void hut(PropModel& m) {
    constexpr Vec3 size{3.4f, 2.4f, 3.4f};
    constexpr float floor = 1.2f, ridge = size.y + 1.3f, x = size.x / 2, z = size.z / 2, eaves = 0.4f;
    addStiltedDeck(m, {2, 2.5f}, floor, paints::timber);

    const MeshBuilder::Transformed onDeck(m, {{0, floor, -0.6f}});
    addWalls(m, size, m.paint, blend(m.paint, paints::white, 0.45f));
    m.triangle({-x, size.y, z}, {x, size.y, z}, {0, ridge, z}, paints::white);
    m.triangle({x, size.y, -z}, {-x, size.y, -z}, {0, ridge, -z}, paints::white);
    m.mirrored([&] {
        // The angle follows from the gable: a rise of 1.3 over a run of 1.7 is atan(0.765), or
        // 37.4 degrees. Change it together with `ridge` or `size`. The slab starts 0.05 beyond the
        // ridge, so the two halves overlap.
        const MeshBuilder::Transformed pitched(m, {{0, ridge, 0}, euler(0, 0, -37.4f)});
        // NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult): it loses constants in lambdas
        m.box({1.3f, 0.04f, 0}, {2.7f, 0.14f, size.z + 2 * eaves}, m.paint.shaded(0.72f));
    });
    if (m.detail == Detail::Far) return;

    addWindow(m, {0, 1.05f}, {0.9f, 1.85f}, z);
    // The same z suits these three walls because the hut is square; unequal sides would need a
    // depth for each wall.
    for (const float yaw : {90.0f, 180.0f, 270.0f}) {
        const MeshBuilder::Transformed turned(m, {{}, euler(0, yaw, 0)});
        addWindow(m, {0, 1.45f}, {1, 0.8f}, z);
    }
}

void lifeguardTower(PropModel& m) {
    constexpr float floor = 3.6f;
    addStiltedDeck(m, {1.8f, 1.9f}, floor, paints::white);
    const MeshBuilder::Transformed onDeck(m, {{0, floor, -0.4f}});
    lathe(m, 4, {{1.6f, 0, m.paint}, {1.75f, 1, paints::glass}, {1.85f, 1.75f, paints::white}, {1.9f, 2.1f}});
    // The profile starts and ends at radius 0, which closes the roof below and above.
    lathe(m, 4, {{0, 2.1f, paints::white}, {2.6f, 2.1f, paints::white}, {2.6f, 2.25f, m.paint}, {0, 3}});
    for (int corner = 0; m.isNear() && corner < 4; ++corner) {
        const Vec3 out = compass((corner + 0.5f) / 4);
        pole(m, out * 1.62f, out * 1.9f + axis::up * 2.1f, 0.12f, paints::white);
    }
    pole(m, {0, 2.9f, 0}, {0, 5, 0}, 0.04f, paints::white);
    m.use(sheet);
    stripes(m, {{{0, 5, 0}, {1.2f, 4.9f, 0.2f}, {1.2f, 4.2f, 0.2f}, {0, 4.3f, 0}}}, 2, Color::hex(0xe8402f),
            Color::hex(0xffd23c));
}

void beachBar(PropModel& m) {
    const int sides = m.byDetail(8, 8, 6);
    lathe(m, sides,
          {{2.3f, -0.8f, m.paint}, {2.3f, 1.05f, paints::timber}, {2.7f, 1.15f, paints::timber}, {0, 1.15f}});
    for (int post = 0; post < 4; ++post) {
        // At radius 2.2 the posts stand inside the counter, and their tops at 3.1 end hidden
        // within the thatch.
        const Vec3 foot = compass(post / 4.0f) * 2.2f;
        pole(m, foot, foot + axis::up * 3.1f, 0.12f, paints::darkTimber);
    }
    for (int stool = 0; m.isNear() && stool < 6; ++stool) {
        const MeshBuilder::Transformed round(m, {compass(stool / 6.0f) * 3.3f});
        lathe(m, 4, {{0.08f, -0.5f, paints::darkTimber}, {0.3f, 0.7f, paints::white}, {0, 0.75f}});
    }
    // The radius shrinks to 2.3 and then grows to 2.6 again, so the upper tier overhangs the lower
    // one.
    lathe(m, sides,
          {{0, 3.2f, thatch.shaded(0.6f)},
           {4.2f, 2.6f, thatch.shaded(0.9f)},
           {2.3f, 3.9f, thatch.shaded(0.7f)},
           {2.6f, 3.85f, thatch},
           {0, 5.8f}});
}

void addLounger(PropModel& m, float x) {
    const MeshBuilder::Transformed aside(m, {{x, 0, 0.5f}, euler(0, x * 8, 0)});
    // The previous lounger left `sheet` in force, so the solid base has to reset it.
    m.use({});
    m.box({0, 0.1f, 0.3f}, {0.72f, 0.4f, 1.4f}, paints::white);
    m.use(sheet);
    m.quad({-0.3f, 0.34f, -0.4f}, {-0.3f, 0.34f, 1}, {0.3f, 0.34f, 1}, {0.3f, 0.34f, -0.4f}, m.paint);
    m.quad({-0.34f, 0.85f, -1}, {-0.34f, 0.32f, -0.4f}, {0.34f, 0.32f, -0.4f}, {0.34f, 0.85f, -1}, m.paint);
}

void parasol(PropModel& m) {
    if (m.detail != Detail::Far) {
        for (const float x : {-0.9f, 0.9f}) addLounger(m, x);
    }
    // Begins after the loungers are placed, so they stay level while the pole and canopy lean.
    const MeshBuilder::Transformed tilted(m, {{}, euler(7, 0, 5)});
    m.use(sheet);
    pole(m, {0, -0.4f, 0}, {0, 2.8f, 0}, 0.045f, paints::white);
    const int gores = m.byDetail(10, 10, 6);
    for (int gore = 0; gore < gores; ++gore) {
        // The factor 1.0f avoids integer division. The last gore asks for rib == gores, a full
        // turn, which meets rib 0 and closes the canopy.
        const auto rim = [&](int rib) { return compass(1.0f * rib / gores) * 1.75f + axis::up * 2.25f; };
        // Both gore counts, 10 and 6, are even; an odd count would put two gores of one colour
        // side by side.
        const Color color = gore % 2 ? paints::white : m.paint;
        const Vec3 hem = axis::up * 0.18f;
        m.triangle(rim(gore), rim(gore + 1), {0, 2.95f, 0}, color);
        if (m.isNear()) m.quad(rim(gore) - hem, rim(gore + 1) - hem, rim(gore + 1), rim(gore), color);
    }
}

void surfboards(PropModel& m) {
    const Color colors[] = {m.paint, paints::white, Color::hex(0xffc93c)};
    m.use(sheet);
    for (int board = 0; board < 3; ++board) {
        const MeshBuilder::Transformed stuck(
            m, {{(board - 1) * 0.85f, -0.2f, 0}, euler(-8, board * 14, 7 - board * 7)});
        const Vec3 nose{0, 2.8f - 0.2f * board, 0.1f};
        // The centre stripe borrows the next board's colour, and the last board wraps round to the
        // first.
        m.triangle({-0.1f, 0, 0}, {0.1f, 0, 0}, nose, colors[(board + 1) % 3]);
        m.mirrored([&] {
            m.polygon(
                std::array<Vec3, 5>{
                    {{0.1f, 0, 0}, {0.22f, 0, 0}, {0.35f, 1.2f, 0}, {0.25f, 2.1f, 0.04f}, nose}},
                colors[board]);
        });
    }
}

constexpr PropKind kinds[] = {
    {"hut", hut, 3, {65, 120, 400}},
    {"lifeguardTower", lifeguardTower, 3.5f, {80, 0, INFINITY}},
    {"beachBar", beachBar, 4.4f, {80, 0, INFINITY}},
    {"parasol", parasol, 2.1f, {50, 90, 220}},
    {"surfboards", surfboards, 1.4f, {140}},
};

}  // namespace

// The span points into a table with static storage, so callers may keep it.
std::span<const PropKind> beachProps() {
    return kinds;
}

}  // namespace cs
