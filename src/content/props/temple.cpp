/*
 * Builds the props of the temple family, from gates and lanterns to a pagoda and a bridge, and
 * lists them in one table for lookup by name. A row holds the function that fills a PropModel at
 * the detail asked for. The buildings are stacked from shared parts: a plinth up to 1.2 m, then
 * storeys and roofs that overlap a little, and a finial at the tip. Shared parts that switch
 * material for a glowing surface put the default back, since what is drawn next relies on it.
 */
#include "content/props/lighting.h"
#include "content/props/parts.h"
#include "content/props/prop.h"

namespace cs {
namespace {

constexpr Color granite = Color::hex(0xb3aaa8);
constexpr Color tiles = Color::hex(0x4d5468);
constexpr Color gold = Color::hex(0xf0c050);
constexpr Color candlelight = Color::hex(0xffd98c);

/// A beam across x whose ends sweep up.
void addLintel(PropModel& m, float half, float y, Vec2 section, Color color) {
    const int lengths = m.byDetail(4, 2, 2);
    const auto corner = [&](int joint, int index) {
        // Corners run round the section: 0 and 1 below, 2 and 3 above, with 1 and 2 to the front.
        // The quads below join each corner to the next in that order.
        const float t = 1.0f * joint / lengths, up = index >= 2 ? 1.0f : 0.0f,
                    front = index == 1 || index == 2 ? 1 : -1;
        // The lift grows with the cube of t, so the beam is nearly level in the middle and sweeps
        // up at its tips: with a half of 10 it is 0.09 up halfway and 0.75 at the end. The top
        // edge is 3% longer, which slants the end.
        return Vec3(half * t * (1 + 0.03f * up), y + 0.075f * half * t * t * t + up * section.y,
                    front * section.x / 2);
    };
    m.mirrored([&] {
        for (int joint = 0; joint < lengths; ++joint) {
            for (int i = 0; i < 4; ++i) {
                m.quad(corner(joint, i), corner(joint + 1, i), corner(joint + 1, (i + 1) % 4),
                       corner(joint, (i + 1) % 4), color);
            }
        }
        // The outer end alone needs a face, as the mirrored halves meet at x = 0.
        m.quad(corner(lengths, 3), corner(lengths, 2), corner(lengths, 1), corner(lengths, 0), color);
    });
}

/// A gate with its pillars `half` to either side and its tie beam at `height`.
void addTorii(PropModel& m, float half, float height, float radius) {
    const float top = height + 3 * radius;
    m.mirrored([&] {
        const MeshBuilder::Transformed pillar(m, {{half, 0, 0}});
        // Starts 2 m down, so that the foot stays buried on a slope, and ends inside the lower
        // lintel.
        lathe(m, m.byDetail(8, 4, 4),
              {{1.2f * radius, -2, paints::charcoal},
               {radius, 0.2f * height, m.paint},
               {0.85f * radius, top + 1.2f * radius}});
    });
    m.box({0, height, 0}, {2 * half + 6 * radius, 1.2f * radius, 0.8f * radius}, m.paint);
    if (m.isNear()) {
        const Vec3 plaque{0, height + 1.7f * radius, 0};
        m.box(plaque, Vec3(1.8f, 2.8f, 1) * radius, paints::charcoal);
        // Thicker than the dark board by a fifth of a radius, so that the gold stands out on both
        // faces.
        m.box(plaque, Vec3(1.1f, 2, 1.2f) * radius, gold);
    }
    addLintel(m, half + 4 * radius, top, Vec2(1.7f, 1.2f) * radius, m.paint);
    // Starts a tenth of a radius below the top of the first lintel at the middle, so that no gap
    // opens between them.
    addLintel(m, half + 4.8f * radius, top + 1.1f * radius, Vec2(2.5f, 0.8f) * radius, paints::charcoal);
}

void addPaperLantern(PropModel& m, Vec3 centre, float radius, Color color) {
    // From here on one unit is the lantern's radius, so the same profiles serve for any size.
    const MeshBuilder::Transformed hung(m, {centre}, Vec3(radius));
    m.use(signFace);
    if (m.isNear()) {
        lathe(m, 6,
              {{0, -1.2f, paints::charcoal},
               {0.55f, -1.15f, color},
               {1, -0.5f, blend(color, candlelight, 0.45f)},
               {1, 0.5f, color},
               {0.55f, 1.15f, paints::charcoal},
               {0, 1.5f}});
    } else {
        lathe(m, 4, {{0, -1.4f, color}, {1.3f, 0, blend(color, candlelight, 0.3f)}, {0, 1.4f}});
    }
    m.use({});
}

/// Sags across a road whose barriers are 18 m apart.
void lanternLine(PropModel& m) {
    constexpr int lanterns = 11;
    constexpr float half = 10.2f, top = 7, sag = 1;
    const auto line = [&](int joint) {
        // Joints 0 and 12 are at the posts, and 1 to 11 carry the lanterns. x runs from -1 to 1,
        // so the line hangs at 7 m at the posts and at 6 m at joint 6, in the middle.
        const float x = 2.0f * joint / (lanterns + 1) - 1;
        return Vec3(half * x, top - sag * (1 - x * x), 0);
    };
    m.mirrored([&] { girder(m, {half, -1.5f, 0}, {half, top + 0.4f, 0}, 0.15f, paints::darkTimber); });
    for (int i = 0; i <= lanterns; ++i) {
        if (m.isNear()) pole(m, line(i), line(i + 1), 0.03f, paints::charcoal);
        if (i > 0)
            addPaperLantern(m, line(i) - axis::up * 0.55f, 0.38f, i % 2 ? m.paint : Color::hex(0xfff0d4));
    }
}

void lanternPost(PropModel& m) {
    girder(m, -axis::up, {0, 3.7f, 0}, 0.11f, paints::darkTimber);
    girder(m, {0, 3.5f, -0.3f}, {0, 3.5f, 0.9f}, 0.07f, paints::darkTimber);
    addPaperLantern(m, {0, 2.9f, 0.65f}, 0.38f, m.paint);
    if (m.isNear()) halo(m, {0, 2.9f, 0.65f}, 1.1f, candlelight.withAlpha(0.3f));
}

void stoneLantern(PropModel& m) {
    const int sides = m.byDetail(6, 4, 4);
    lathe(m, sides,
          {{0.7f, -0.5f, m.paint},
           {0.6f, 0.3f, m.paint},
           {0.26f, 0.45f, m.paint},
           {0.22f, 1.35f, m.paint},
           {0.62f, 1.65f, m.paint},
           {0, 1.75f}});
    lathe(m, sides,
          {{0, 2.2f, m.paint},
           {0.9f, 2.2f, m.paint.shaded(0.8f)},
           {0.14f, 2.7f, m.paint},
           {0.2f, 2.88f, m.paint},
           {0, 3.1f}});
    for (int side = 0; m.isNear() && side < sides; ++side) {
        const Vec3 out = compass((side + 0.5f) / sides) * 0.4f;
        pole(m, out + axis::up * 1.65f, out + axis::up * 2.2f, 0.08f, m.paint);
    }
    m.use(signFace);
    // The light fills the gap between the stand at 1.65 m and the roof at 2.2 m. Its radius of
    // 0.37 lies within the 0.4 at which the near model's posts stand.
    lathe(m, sides, {{0.37f, 1.65f, candlelight}, {0.37f, 2.2f}});
}

/// A square roof with hollow slopes and upturned corners, from `eaves` out from the middle up to `neck`.
void addRoof(PropModel& m, float y, float eaves, float neck, float rise) {
    constexpr float stops[] = {-1, -0.6f, 0.6f, 1};
    const auto point = [&](float across, float up) {
        // Lifts the outermost stops, which are exactly -1 and 1. Distant roofs get no curl,
        // because their single strip has no inner stops and the whole eave would rise.
        const float out = blend(eaves, neck, up),
                    curl = std::abs(across) == 1 && m.isNear() ? 0.13f * eaves : 0;
        // Halfway up, the slope has climbed 0.35 of the rise instead of 0.5, which makes it
        // hollow, and the curl is down to a quarter.
        return Vec3(across * out, y + rise * up * (0.4f + 0.6f * up) + curl * (1 - up) * (1 - up), out);
    };
    // Near roofs get three strips between neighbouring stops; others go from -1 straight to 1.
    const std::size_t stride = m.isNear() ? 1 : 3;
    const Vec3 edge = axis::up * (0.045f * eaves);
    for (int side = 0; side < 4; ++side) {
        const MeshBuilder::Transformed turned(m, {{}, euler(0, 90 * side, 0)});
        for (std::size_t i = stride; i < std::size(stops); i += stride) {
            const float a = stops[i - stride], b = stops[i];
            for (const float up : {0.0f, 0.5f}) {
                m.quad(point(a, up), point(b, up), point(b, up + 0.5f), point(a, up + 0.5f), tiles);
            }
            const Vec3 left = point(a, 0) - edge, right = point(b, 0) - edge;
            m.quad(left, right, right + edge, left + edge, paints::white);
            // Closes the underside from the eaves back to the neck. It takes right before left,
            // the reverse of the edge above, so that it faces down.
            m.quad(right, left, {a * neck, y - edge.y, neck}, {b * neck, y - edge.y, neck},
                   m.paint.shaded(0.8f));
        }
    }
}

/// Plaster between red posts, with paper screens lit from within.
void addStorey(PropModel& m, float y, float half, float height, int bays) {
    // The block is painted as a whole, and the panels leave 0.24 of a bay bare between them, which
    // forms the posts.
    block(m, {0, y, 0}, {2 * half, height, 2 * half}, m.paint);
    const float bay = 2 * half / bays;
    for (int side = 0; side < 4; ++side) {
        const MeshBuilder::Transformed turned(m, {{}, euler(0, 90 * side, 0)});
        for (int i = 0; i < bays; ++i) {
            const float x = (i + 0.5f) * bay - half;
            // Odd bays glow. An odd number of bays, such as 3, therefore puts plaster at both ends
            // of a wall.
            m.use(i % 2 ? signFace : Material{});
            panel(m, {x, y + 0.52f * height}, {0.76f * bay, 0.6f * height}, half + 0.08f,
                  i % 2 ? candlelight : paints::white);
            m.use({});
        }
        if (m.isNear()) panel(m, {0, y + 0.66f * height}, {2 * half, 0.05f * height}, half + 0.16f, m.paint);
    }
}

void addPlinth(PropModel& m, float half) {
    // Reaches 4 m below the origin, so that uneven ground shows no gap. The second step ends at
    // 1.2 m, where the storeys begin.
    block(m, {0, -4, 0}, {2 * half + 2, 4.6f, 2 * half + 2}, granite);
    block(m, {0, 0.6f, 0}, {2 * half, 0.6f, 2 * half}, granite);
}

void addFinial(PropModel& m, float y, float height, int rings) {
    tube(m, {0, y - 0.5f, 0}, {0, y + height, 0}, 0.3f, 0.04f, 4, gold);
    // With 0 rings the loop body does not run, so nothing is divided by `rings`.
    for (int ring = 0; m.isNear() && ring < rings; ++ring) {
        m.ellipsoid({0, y + height * 0.7f * (ring + 0.5f) / rings, 0},
                    Vec3(1, 0.3f, 1) * (0.8f - 0.08f * ring), 5, 2, gold);
    }
}

void pagoda(PropModel& m) {
    constexpr int storeys = 5;
    constexpr float floor = 1.2f, height = 4.7f;
    addPlinth(m, 6.5f);
    for (int storey = 0; storey < storeys; ++storey) {
        const float y = floor + storey * height, half = 4.4f - 0.45f * storey;
        const bool isTop = storey == storeys - 1;
        addStorey(m, y, half, height - 1, 3);
        // Sits 0.1 m below the top of the walls. The neck is half - 0.5 and the next storey half -
        // 0.45, so the roof ends inside the wall above. The last one closes to a point.
        addRoof(m, y + height - 1.1f, half + 3.4f, isTop ? 0 : half - 0.5f, isTop ? 3.2f : 1.8f);
    }
    addFinial(m, floor + storeys * height + 2, 8, 5);
}

void templeHall(PropModel& m) {
    // Stretches everything below by half along x, so 13 m of wall becomes 19.5 m.
    const MeshBuilder::Transformed wide(m, {}, {1.5f, 1, 1});
    addPlinth(m, 8);
    addStorey(m, 1.2f, 6.5f, 5, 7);
    addRoof(m, 6.1f, 10, 4.5f, 2.4f);
    addStorey(m, 8, 4.6f, 2.6f, 5);
    addRoof(m, 10.5f, 8, 0, 4.6f);
    addFinial(m, 15, 2, 1);
}

void teahouse(PropModel& m) {
    addPlinth(m, 3.8f);
    addStorey(m, 1.2f, 3, 3, 3);
    addRoof(m, 4.1f, 5.2f, 0, 3);
    addFinial(m, 7, 1.2f, 0);
}

/// Arches along z, 26 m from end to end.
void moonBridge(PropModel& m) {
    constexpr int spans = 10;
    constexpr float half = 1.8f;
    const auto deck = [&](int joint, float x, float up = 0) {
        const float t = 2.0f * joint / spans - 1;
        // An arch that rises from 0.3 m at both ends to 3.9 m at t = 0.
        return Vec3(x, 0.3f + 3.6f * (1 - t * t) + up, 13 * t);
    };
    m.use(sheet);
    m.mirrored([&] {
        for (int i = 0; i <= spans; ++i) {
            // Posts 2, 5 and 8 start 5 m below the deck and serve as piers. Post 5, at the crown,
            // goes down to -1.1 m.
            girder(m, deck(i, half, i % 3 == 2 ? -5 : 0), deck(i, half, 1.5f), 0.2f, m.paint);
            if (m.isNear()) tube(m, deck(i, half, 1.5f), deck(i, half, 1.95f), 0.24f, 0, 4, gold);
            // There are 11 joints but 10 spans, so the last post has no deck after it.
            if (i == spans) break;
            m.quad(deck(i, 0), deck(i + 1, 0), deck(i + 1, half), deck(i, half), paints::timber);
            m.quad(deck(i, half, -0.6f), deck(i + 1, half, -0.6f), deck(i + 1, half, 0.1f),
                   deck(i, half, 0.1f), m.paint);
            for (const float rail : {0.55f, 1.15f})
                wall(m, deck(i, half, rail), deck(i + 1, half, rail), 0.2f, m.paint, m.paint);
        }
    });
}

// The 0 in the middle of the ranges sends these props straight from near to far. Rows that stop
// after the ranges cast shadows and have no bulk.
constexpr PropKind kinds[] = {
    {"roadTorii", [](PropModel& m) { addTorii(m, 10.6f, 7.2f, 0.62f); }, 13, {75, 0, 290}},
    {"torii", [](PropModel& m) { addTorii(m, 2.1f, 3.5f, 0.25f); }, 3.5f, {70, 0, 300}},
    {"lanternLine", lanternLine, 11, {55, 0, 170}},
    {"lanternPost", lanternPost, 1, {40, 0, 130}},
    {"stoneLantern", stoneLantern, 1.2f, {40, 0, 100}},
    {"pagoda", pagoda, 12, {170, 0, INFINITY}, true, {9, 24, 9}},
    {"templeHall", templeHall, 17, {150, 0, 350}, true, {20, 10, 13}},
    {"teahouse", teahouse, 7, {100, 0, 240}, true, {6, 5, 6}},
    {"moonBridge", moonBridge, 11, {90, 0, 220}},
};

}  // namespace

std::span<const PropKind> templeProps() {
    return kinds;
}

}  // namespace cs
