/*
 * Assembles the freight yard: lamps, buildings, vehicles and loose cargo, plus container stacks
 * borrowed from addContainers. Lit parts switch to `signFace` and shared helpers reset the
 * material afterwards, because whatever is drawn next inherits it. Wall helpers build facing +z,
 * and the buildings turn the frame to reuse them on all four sides. The table at the end pairs the
 * builders with their settings, and freightProps returns a view of it.
 */
#include "content/props/containers.h"
#include "content/props/lighting.h"
#include "content/props/parts.h"

namespace cs {
namespace {

constexpr Color concrete = Color::hex(0xb4b0ac);
constexpr Color sodium = Color::hex(0xffa646);
constexpr Color lamplight = Color::hex(0xffe9b0);
constexpr Color litWindow = Color::hex(0xffcb70);
constexpr Color darkWindow = Color::hex(0x2c3354);

void streetLamp(PropModel& m) {
    constexpr Vec3 neck{0, 7.6f, 0}, head{0, 8.3f, 3.2f};
    tube(m, {}, neck, 0.17f, 0.1f, m.byDetail(5, 3, 3), m.paint);
    pole(m, neck, head, 0.09f, m.paint);
    if (m.isNear()) {
        block(m, {}, {0.55f, 1.1f, 0.55f}, concrete);
        m.box(head + axis::up * 0.14f, {0.66f, 0.14f, 1.5f}, m.paint);
    }
    m.use(signFace);
    // The far lamp is one coarse blob that stands in for the housing, and it returns before the
    // halo and the light pool.
    if (m.detail == Detail::Far) return m.ellipsoid(head, Vec3(0.55f), 3, 2, lamplight);
    m.box(head - axis::up * 0.04f, {0.52f, 0.22f, 1.25f}, lamplight);
    halo(m, head, 1.7f, sodium.withAlpha(0.55f));
    // The pool is centred at z = 6.5, further out than the head at 3.2, so the light falls ahead
    // of the lamp.
    lightPool(m, {0, 6.5f}, 9, sodium.withAlpha(0.66f));
}

void floodlight(PropModel& m) {
    constexpr Vec3 top{0, 24, 0};
    tube(m, {}, top, 0.45f, 0.22f, 4, m.paint);
    m.box(top, {4.4f, 1.5f, 0.5f}, paints::charcoal);
    m.use(signFace);
    // Smaller than the casing but deeper, 0.9 against 0.5, so the lit face shows at front and back
    // inside a dark rim.
    m.box(top, {3.8f, 1, 0.9f}, lamplight);
    halo(m, top, 5, lamplight.withAlpha(0.35f));
}

/// A band of windows on a wall that faces +z, most of them lit.
void addWindows(PropModel& m, Vec3 centre, int count, float pitch) {
    // Half as many windows at twice the pitch, each twice as wide, fill about the same band: 10 at
    // 2.4 become 5 at 4.8. An odd count rounds down, so 7 become 3.
    if (!m.isNear()) {
        count /= 2;
        pitch *= 2;
    }
    m.use(signFace);
    for (int i = 0; i < count; ++i) {
        const Color color = m.random.chance(0.75f) ? litWindow.shaded(m.random.range(0.85f, 1)) : darkWindow;
        // Centres the row on centre.x: 4 windows at a pitch of 2.9 lie at -4.35, -1.45, 1.45 and
        // 4.35.
        panel(m, {centre.x + (i - (count - 1) / 2.0f) * pitch, centre.y}, {0.72f * pitch, 1.2f},
              centre.z + 0.12f, color);
    }
    m.use({});
}

/// In a wall that faces +z. Its shutter is half up, and light spills from under it.
void addLoadingDoor(PropModel& m, float x, float z) {
    panel(m, {x, 2.4f}, {5.6f, 4.8f}, z + 0.1f, Color::hex(0xf2c53d));
    // `gap` is both the shutter's lower edge and the top of the lit opening, so the two always
    // meet.
    const float gap = m.random.range(1.4f, 3.4f), face = z + 0.2f, left = x - 2.5f, right = x + 2.5f;
    stripes(m, {{{left, gap, face}, {right, gap, face}, {right, 4.5f, face}, {left, 4.5f, face}}},
            m.byDetail(7, 1, 1), paints::steel, paints::steel.shaded(0.8f));
    m.use(signFace);
    // The glow runs from sodium at the floor to lamplight at the shutter's edge.
    wall(m, {left, 0, face}, {right, 0, face}, gap, sodium, lamplight);
    m.use({});
    if (m.isNear()) lightPool(m, {x, z + 1}, 6, sodium.withAlpha(0.5f));
}

constexpr Vec3 shedSize{26, 8.5f, 20};

/// Two gabled bays.
void warehouse(PropModel& m) {
    constexpr Vec3 half = shedSize / 2.0f;
    // Each bay is half the width, so its ridge stands a quarter of the way in, at x = 6.5 on
    // either side of the middle.
    constexpr float eaves = shedSize.y, ridge = 11.5f, peak = half.x / 2, verge = half.z + 0.5f;
    block(m, {}, shedSize, m.paint);
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const MeshBuilder::Transformed turned(m, {{}, euler(0, yaw, 0)});
        const bool isGable = yaw == 0 || yaw == 180;
        // Side walls swap the two half sizes, since the turned frame always presents the wall
        // towards +z.
        const float width = isGable ? half.x : half.z, z = isGable ? half.z : half.x;
        addWindows(m, {0, 6.4f, z}, isGable ? 10 : 7, 2.4f);
        if (m.isNear()) panel(m, {0, 0.6f}, {2 * width, 1.2f}, z + 0.05f, concrete);
        panel(m, {0, eaves - 0.4f}, {2 * width, 0.45f}, z + 0.05f, paints::white);
        // Layers on the wall need distinct depths: ribs at 0.025, plinth and eaves band at 0.05,
        // door frames at 0.1, windows at 0.12 and shutters at 0.2.
        for (float x = 0.6f - width; m.isNear() && x < width; x += 1.2f) {
            panel(m, {x, eaves / 2}, {0.22f, eaves}, z + 0.025f, m.paint.shaded(0.68f));
        }
        if (!isGable) continue;
        m.mirrored([&] {
            m.triangle({0, eaves, z}, {half.x, eaves, z}, {peak, ridge, z}, m.paint);
            addLoadingDoor(m, peak, z);
        });
    }
    m.use(sheet);
    m.mirrored([&] {
        // NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult): it loses constants in lambdas
        for (const float x : {0.0f, half.x + 0.3f}) {
            // Each bay has two slopes, one rising from the valley at x = 0 and one from beyond the
            // outer wall. The ridge is 0.1 higher than the gable's, so the roof covers its edge.
            m.quad({x, eaves, -verge}, {x, eaves, verge}, {peak, ridge + 0.1f, verge},
                   {peak, ridge + 0.1f, -verge}, Color::hex(0x6a7080));
        }
    });
}

constexpr Vec3 officeSize{13, 16, 13};

void office(PropModel& m) {
    block(m, {}, officeSize, m.paint);
    block(m, {2, officeSize.y, 1}, {5, 2.5f, 5}, concrete);
    pole(m, {-4, officeSize.y, -3}, {-4, officeSize.y + 7, -3}, 0.14f, paints::white);
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const MeshBuilder::Transformed turned(m, {{}, euler(0, yaw, 0)});
        // Floors start at 2.4 and repeat every 3, which gives five rows, the last at 14.4. One
        // depth serves all four sides because the plan is square.
        for (float y = 2.4f; y < officeSize.y; y += 3) addWindows(m, {0, y, officeSize.z / 2}, 4, 2.9f);
    }
}

void storageTank(PropModel& m) {
    constexpr float radius = 8, course = 2.75f;
    constexpr int courses = 4;
    const int sides = m.byDetail(14, 14, 8);
    for (int side = 0; side < sides; ++side) {
        // The last side ends half a step past a full turn, in the same direction as the first
        // side's start, so the shell closes.
        const Vec3 from = compass((side + 0.5f) / sides) * radius,
                   to = compass((side + 1.5f) / sides) * radius;
        for (int i = 0; i < courses; ++i) {
            // The third course carries the paint, and each plate varies a little in brightness.
            const Color plate = (i == 2 ? m.paint : paints::white).shaded(m.random.range(0.9f, 1));
            const Vec3 up = axis::up * (i * course);
            wall(m, from + up, to + up, course, plate.shaded(0.8f), plate);
        }
    }
    lathe(m, sides, {{radius + 0.3f, courses * course, paints::steel}, {0, courses * course + 1.6f}});
    for (int pipe = 0; m.isNear() && pipe < 3; ++pipe) {
        const Vec3 out = compass(pipe / 3.0f);
        pole(m, out * (radius + 0.3f), out * (radius + 0.3f) + axis::up * 11.5f, 0.25f, paints::charcoal);
        halo(m, out * (radius + 1) + axis::up * 4.5f, 1.3f, sodium.withAlpha(0.9f));
    }
}

void lorry(PropModel& m) {
    m.box({0, 0.95f, 0}, {2.1f, 0.5f, 15}, paints::charcoal);
    block(m, {0, 0.6f, 6.4f}, {2.5f, 2.9f, 2.4f}, m.paint);
    m.box({0, 2.6f, 6.9f}, {2.56f, 0.9f, 1.5f}, darkWindow);
    panel(m, {0, 1.35f}, {1.2f, 0.9f}, 7.65f, paints::charcoal);
    m.mirrored([&] {
        for (const float z : {-6.2f, -4.9f, 3.2f, 6.3f}) {
            m.cylinder({0.8f, 0.55f, z}, {1.3f, 0.55f, z}, 0.55f, 0.55f, m.byDetail(8, 4, 4),
                       paints::charcoal);
        }
        m.use(signFace);
        panel(m, {0.92f, 1.15f}, {0.45f, 0.3f}, 7.65f, lamplight);
        // Without this reset the container loaded below would be drawn with the headlights'
        // material.
        m.use({});
    });
    // The load rests at 1.2, the top of the chassis (0.95 + 0.25). Its front reaches about z =
    // 4.8, short of the cab's back at 5.2.
    const MeshBuilder::Transformed load(m, {{0, 1.2f, -1.3f}});
    addContainers(m, 1, 1);
}

void drums(PropModel& m) {
    // Three drums stand on the ground; the fourth sits at 1.2, exactly one drum's height.
    for (const Vec3 foot :
         {Vec3(-0.5f, 0, 0), Vec3(0.45f, 0, 0.2f), Vec3(0, 0, -0.75f), Vec3(0, 1.2f, -0.15f)}) {
        const MeshBuilder::Transformed placed(m, {foot});
        const Color color = m.paint.shaded(m.random.range(0.75f, 1));
        lathe(m, 6,
              {{0.45f, 0, color},
               {0.45f, 0.5f, paints::white},
               {0.45f, 0.7f, color},
               {0.45f, 1.2f, color},
               {0, 1.2f}});
    }
}

void crates(PropModel& m) {
    for (const Vec3 foot : {Vec3(-0.9f, 0, 0), Vec3(0.85f, 0, 0.2f), Vec3(-0.1f, 1.4f, 0.1f)}) {
        const MeshBuilder::Transformed placed(m, {foot, euler(0, m.random.range(-15, 15), 0)});
        block(m, {}, {1.55f, 1.4f, 1.55f}, paints::timber.shaded(m.random.range(0.9f, 1.2f)));
        // A band slightly taller and deeper than the crate, so it stands out by 0.03 at the front,
        // back and top.
        block(m, {}, {0.2f, 1.43f, 1.61f}, m.paint);
    }
}

/// Straddles a road whose barriers are 18 m apart, with a container on its hook.
void yardCrane(PropModel& m) {
    constexpr float half = 11, top = 13.5f, base = 3;
    for (const float z : {-base, base}) {
        m.box({0, top, z}, {2 * half + 2, 1.5f, 0.9f}, m.paint);
        m.mirrored([&] {
            girder(m, {half, 1, z}, {half, top, z}, 0.6f, m.paint);
            if (!m.isNear()) return;
            m.cylinder({half - 0.4f, 0.7f, z}, {half + 0.4f, 0.7f, z}, 0.8f, 0.8f, 7, paints::charcoal);
            // The cables draw in from the beam at z to a quarter of that at the spreader: 3
            // becomes 0.75.
            pole(m, {4, top, z}, {4, 10, z / 4}, 0.06f, paints::charcoal);
        });
    }
    m.mirrored([&] {
        m.box({half, 1.7f, 0}, {1.2f, 0.9f, 2 * base + 2}, m.paint);
        girder(m, {half, 2, -base}, {half, top - 1, base}, 0.25f, m.paint);
        m.use(signFace);
        m.box({8, top - 0.9f, base}, {1.2f, 0.35f, 1}, lamplight);
        m.use({});
    });
    block(m, {0, top + 0.7f, 0}, {9, 1.5f, 2 * base}, paints::white);
    m.box({0, 10.1f, 0}, {11, 0.3f, 2}, m.paint);
    // Closes the container from below, since addContainers draws no floor and this one is seen
    // from underneath.
    m.box({0, 7.35f, 0}, {containerSize.z, 0.1f, containerSize.x}, paints::charcoal);
    if (m.isNear()) signText(m, "NORTH 4", {0, top, base + 0.5f}, 0.8f, paints::charcoal);
    // The container hangs from 7.4 to 10, where it meets the spreader. The turn lays its length
    // across the road.
    const MeshBuilder::Transformed hanging(m, {{0, 7.4f, 0}, euler(0, 90, 0)});
    addContainers(m, 1, 1);
}

// Four widths of 2.5 by two heights of 2.6 by one length. With 4 tiers every row is at least 2
// high, so this block is filled.
constexpr Vec3 stackBulk{10, 5.2f, 12.2f};

constexpr PropKind kinds[] = {
    {"containerStack", [](PropModel& m) { addContainers(m, 4, 4); }, 6.9f, {44, 0, 215}, true, stackBulk},
    {"lowStack", [](PropModel& m) { addContainers(m, 4, 2); }, 6.9f, {46, 0, 190}, true, stackBulk},
    {"containerRow",
     [](PropModel& m) { addContainers(m, 1, 3); },
     4.5f,
     {46, 0, 160},
     true,
     containerSize* Vec3(1, 2, 1)},
    {"streetLamp", streetLamp, 1, {50, 150, 300}, false},
    {"floodlight", floodlight, 1, {380}, false},
    {"warehouse", warehouse, 15, {85, 0, 400}, true, shedSize},
    {"office", office, 9, {150, 0, INFINITY}, true, officeSize},
    {"storageTank", storageTank, 9, {110, 0, 330}},
    {"lorry", lorry, 6, {50, 0, 130}},
    {"drums", drums, 1.2f, {55}},
    {"crates", crates, 1.8f, {75}},
    {"yardCrane", yardCrane, 13, {90, 0, 320}},
};

}  // namespace

// The view stays valid for the whole run, as the table has static storage.
std::span<const PropKind> freightProps() {
    return kinds;
}

}  // namespace cs
