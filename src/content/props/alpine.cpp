/*
 * Builds the props of a mountain landscape, from rocks and a cow to a whole gondola lift. The
 * rocks draw on the model's random numbers for their shape and shade, while the rest have fixed
 * measures. Many parts start well below the ground, so that they leave no gap on a slope. The
 * table at the end ties each drawing function to its name and figures.
 */
#include "content/props/nature.h"
#include "content/props/parts.h"

namespace cs {
namespace {

/// A leaning tower of rock with a ledge. It reaches deep, so that it can stand on a steep slope.
void addButtress(PropModel& m, Vec3 foot, float radius, float height) {
    constexpr int sides = 5;
    // Radius and height of each ring, as shares of the whole. Between 0.4 and 0.48 the rock
    // narrows from 1 to 0.82 and hardly rises, which makes the ledge.
    constexpr struct {
        float width, level;
    } strata[] = {{1.2f, -1.4f}, {1, 0.4f}, {0.82f, 0.48f}, {0.62f, 1}};
    std::array<std::array<Vec3, sides>, std::size(strata)> rings;
    for (int side = 0; side < sides; ++side) {
        // A corner strays by at most a quarter of a side, so neighbours stay at least half a side
        // apart and cannot change places.
        const Vec3 out = compass((side + m.random.range(-0.25f, 0.25f)) / sides) * radius;
        // Drawn once for each side and used by all its rings, so that the strata tilt together.
        const float dip = 0.14f * out.x + m.random.range(-0.07f, 0.07f);
        for (std::size_t i = 0; i < rings.size(); ++i) {
            rings[i][side] = foot + out * strata[i].width * m.random.range(0.92f, 1.08f) +
                             axis::up * (strata[i].level + dip) * height;
        }
    }
    // Away from the viewer the lowest ring is joined straight to the highest: one band of faces in
    // place of three, and no ledge.
    const std::size_t stride = m.isNear() ? 1 : rings.size() - 1;
    for (int side = 0; side < sides; ++side) {
        const int next = (side + 1) % sides;
        for (std::size_t i = 0; i + stride < rings.size(); i += stride) {
            const auto &low = rings[i], &high = rings[i + stride];
            // The two halves of a face get shades of their own, which makes the rock look rough.
            m.triangle(low[side], low[next], high[next], m.paint.shaded(m.random.range(0.88f, 1.02f)));
            m.triangle(low[side], high[next], high[side], m.paint.shaded(m.random.range(0.92f, 1.06f)));
        }
    }
    m.polygon(rings.back(), m.paint.shaded(1.05f));
}

void crag(PropModel& m) {
    addButtress(m, {}, 0.9f, 1.25f);
    if (m.detail != Detail::Far) addButtress(m, {0.55f, 0, 0.35f}, 0.6f, 0.7f);
}

void scree(PropModel& m) {
    for (int stone = 0; stone < 6; ++stone) {
        const Quat tumble = euler(m.random.range(-25, 25), m.random.range(0, 360), 0);
        // The stones lie on a spiral, each 0.38 of a turn on from the last and 0.3 further out, so
        // they do not line up. The sixth lies 1.5 from the middle.
        const MeshBuilder::Transformed lying(m, {compass(0.38f * stone) * (0.3f * stone), tumble},
                                             Vec3(1.3f, 1, 0.9f) * m.random.range(0.35f, 0.75f));
        lathe(m, 4, {{1.2f, -0.7f, m.paint.shaded(m.random.range(0.85f, 1.1f))}, {0, 0.7f}});
    }
}

void cow(PropModel& m) {
    m.box({0, 1.1f, -0.3f}, {0.8f, 0.85f, 1.3f}, m.paint);
    m.box({0, 1.1f, 0.6f}, {0.78f, 0.83f, 0.5f}, paints::white);
    m.cylinder({0, 1.3f, 0.8f}, {0, 0.65f, 1.5f}, 0.36f, 0.18f, 4, m.paint);
    for (const float z : {-0.8f, 0.65f}) {
        // Two places along the body, each mirrored, make four legs. They end at 0.8, inside the
        // body, whose underside is at 0.675.
        m.mirrored([&] { pole(m, {0.27f, -0.3f, z}, {0.27f, 0.8f, z}, 0.13f, paints::white); });
    }
}

/// A striped pole that shows the plough where the road is.
void snowPole(PropModel& m) {
    lathe(m, 3, {{0.08f, -1, m.paint}, {0.08f, 1.6f, paints::white}, {0.08f, 2.3f, m.paint}, {0.07f, 3.1f}});
}

void addGondola(PropModel& m, Vec3 grip) {
    // The origin moves to the grip on the cable, so the heights below are negative and hang from
    // it.
    const MeshBuilder::Transformed hanging(m, {grip});
    pole(m, {0, -1.6f, 0}, {}, 0.1f, paints::charcoal);
    lathe(m, 4,
          {{0, -4.2f, paints::charcoal},
           {1.3f, -4.2f, m.paint},
           {1.7f, -3, paints::glass},
           {1.5f, -1.9f, m.paint},
           {0, -1.4f}});
}

/// A glazed hall, and over it a hood on the wheel that turns the cable.
void addValleyStation(PropModel& m, float cableHeight) {
    // The base reaches from 2 down to -6, to meet ground that falls away. The glass stands on it
    // from 2 to 4.
    m.box({0, -2, -2}, {10, 8, 12}, paints::steel);
    m.box({0, 3, -2}, {9.6f, 2, 11.6f}, paints::glass);
    m.box({0, 4.2f, -2}, {11.5f, 0.5f, 13.5f}, paints::darkTimber);
    lathe(m, 8,
          {{0, cableHeight - 0.5f, paints::charcoal},
           {3.2f, cableHeight - 0.5f, paints::white},
           {4, cableHeight + 0.3f, m.paint},
           {0, cableHeight + 2}});
    addGondola(m, {0, cableHeight, -2.8f});
}

/// A whole gondola lift, from its valley station up along +z. Its pylons reach down to any ground.
void cableway(PropModel& m) {
    constexpr float supports[] = {0, 75, 190, 270, 345, 430};
    constexpr float firstHeight = 12, gradient = 0.24f, sag = 0.022f, gauge = 2.6f;
    constexpr int links = 3;
    // The heads of the pylons lie on one straight slope: 12 high at the station and 115.2 at z =
    // 430.
    const auto headAt = [&](float z) { return Vec3(0, firstHeight + gradient * z, z); };

    for (std::size_t i = 0; i < std::size(supports); ++i) {
        const Vec3 head = headAt(supports[i]);
        tube(m, head - axis::up * 45.0f, head, 1.1f, 0.4f, 5, paints::steel);
        m.box(head + axis::up * 0.2f, {2 * gauge + 1, 0.6f, 1.4f}, m.paint);
        // The first support has no span behind it.
        if (i == 0) continue;

        const Vec3 last = headAt(supports[i - 1]);
        for (const float side : {-1.0f, 1.0f}) {
            const auto cable = [&](int link) {
                const float t = 1.0f * link / links;
                // The term 4t(1 - t) is 0 at both pylons and 1 midway, so the cable meets the
                // heads and hangs lowest between them. The first span, 75 long, would sag 1.65 at
                // its middle.
                return blend(last, head, t) +
                       Vec3(side * gauge, -4 * sag * (head.z - last.z) * t * (1 - t), 0);
            };
            for (int link = 0; link < links; ++link)
                pole(m, cable(link), cable(link + 1), 0.08f, paints::charcoal);
            // These are joints of the drawn cable, so the grip sits right on it. One side hangs at
            // a third of the span and the other at two thirds, which staggers them.
            addGondola(m, cable(side < 0 ? 1 : 2));
        }
    }
    // The hall takes the height of the first pylon, so its wheel is level with the cable's start.
    addValleyStation(m, firstHeight);
}

constexpr PropKind kinds[] = {
    {"crag", crag, 0.55f, {70, 130, 340}, true, {1.4f, 1.2f, 1.4f}},
    {"scree", scree, 1.2f, {70}, false},
    {"cow", cow, 1.6f, {130}},
    {"snowPole", snowPole, 0.3f, {110}},
    {"cableway", cableway, 9, {INFINITY}},
};

}  // namespace

std::span<const PropKind> alpineProps() {
    return kinds;
}

}  // namespace cs
