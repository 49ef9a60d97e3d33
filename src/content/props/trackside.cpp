/*
 * Builds the meshes of what stands beside a road, from spectators and a grandstand to signs,
 * gantries and bunting. tracksideProps hands out a table that pairs names with builder functions,
 * and a builder adds its shapes to the PropModel it is given. The builders work through that
 * model's shared state: its random source, detail, paint and current material. Order therefore
 * matters, since a material set by m.use applies to the shapes after it and a random draw shifts
 * the later ones.
 */
#include "content/props/parts.h"
#include "content/props/prop.h"

namespace cs {
namespace {

constexpr Color shirts[] = {Color::hex(0xff5a4e), Color::hex(0xffc93c), Color::hex(0x20b8c4), paints::white,
                            Color::hex(0x3f6fd8), Color::hex(0xff8fb1), Color::hex(0x6cc551)};
constexpr Color skins[] = {Color::hex(0xf2c29b), Color::hex(0xd39a6a), Color::hex(0x94603c)};
constexpr Color hair = Color::hex(0x4a3424);

// The upper bound is the palette's size, so this relies on integer() leaving that bound out, and
// on a palette with at least one colour.
Color anyOf(std::span<const Color> colors, Random& random) {
    return colors[random.integer(0, static_cast<int>(colors.size()))];
}

// Colours, pose, turn and size are drawn before the detail is looked at, so the plain figure uses
// up as many random draws as the full one.
void addSpectator(PropModel& m, Vec3 feet) {
    const Color shirt = anyOf(shirts, m.random);
    const Color shorts = anyOf(shirts, m.random).shaded(0.55f);
    const Color skin = anyOf(skins, m.random);
    const bool cheers = m.random.chance(0.4f);
    // Depth is squeezed to 0.8, which makes a body broader than it is thick. This applies to what
    // is drawn while the object lives.
    const MeshBuilder::Transformed standing(m, {feet, euler(0, m.random.range(-30, 30), 0)},
                                            Vec3(1, 1, 0.8f) * m.random.range(0.92f, 1.1f));
    if (!m.isNear()) return lathe(m, 3, {{0.16f, 0, shirt}, {0.3f, 1.35f, skin}, {0, 1.8f}});

    lathe(m, 4,
          {{0.14f, 0, skin}, {0.22f, 0.55f, shorts}, {0.25f, 0.9f, shirt}, {0.31f, 1.42f, shirt}, {0, 1.5f}});
    lathe(m, 5, {{0.08f, 1.45f, skin}, {0.17f, 1.58f, skin}, {0.17f, 1.73f, hair}, {0, 1.83f}});
    // A cheering hand at 1.95 is above the top of the head at 1.83; otherwise it hangs at 0.78.
    const Vec3 hand = cheers ? Vec3(0.42f, 1.95f, 0.1f) : Vec3(0.32f, 0.78f, 0.1f);
    m.mirrored([&] { tube(m, {0.23f, 1.36f, 0}, hand, 0.085f, 0.055f, 3, skin); });
}

void crowd(PropModel& m) {
    for (int i = -2; i <= 2; ++i) addSpectator(m, {i * 0.85f, -0.05f, m.random.range(-0.7f, 0.7f)});
}

void grandstand(PropModel& m) {
    constexpr int tiers = 4, seats = 10;
    constexpr float half = 6.5f, rise = 0.7f, tread = 1.1f, front = 2.2f, back = front - tiers * tread;
    for (int tier = 0; tier < tiers; ++tier) {
        const float floor = 1 + tier * rise;
        const float z = front - (tier + 0.5f) * tread;
        // Each box reaches from 1 m below the ground up to its floor: tier 1 has floor 1.7, so
        // centre 0.35 and height 2.7 span -1 to 1.7.
        m.box({0, floor / 2 - 0.5f, z}, {2 * half, floor + 1, tread},
              tier % 2 ? paints::steel : paints::white);
        for (int seat = 0; seat < seats; ++seat) {
            // Places run from -5.8 to 5.8 in steps of about 1.29, so a jitter of 0.3 leaves
            // neighbours at least 0.69 apart.
            const float x = (half - 0.7f) * (2.0f * seat / (seats - 1) - 1) + m.random.range(-0.3f, 0.3f);
            // The chance is tested first so that its draw happens at the Far detail too.
            if (m.random.chance(0.7f) && m.detail != Detail::Far) addSpectator(m, {x, floor, z});
        }
    }
    m.box({0, 1, front + 0.1f}, {2 * half, 1.4f, 0.1f}, m.paint);
    m.mirrored([&] {
        pole(m, {half, 0, back}, {half, 5.8f, back}, 0.12f, paints::white);
        pole(m, {half, 0, front}, {half, 6.6f, front}, 0.12f, paints::white);
    });

    m.use(sheet);
    const Vec3 left{-half - 0.4f, 6.65f, front + 0.6f}, right{half + 0.4f, left.y, left.z};
    // These are offsets from the front edge, not points. The roof falls 0.9 m towards the back,
    // and the valance in front has the same 11 stripes, so the colours meet along the edge.
    const Vec3 rear{0, -0.9f, back - front - 1}, hem{0, -0.5f, 0};
    stripes(m, {left + rear, left, right, right + rear}, 11, m.paint, paints::white);
    stripes(m, {left, left + hem, right + hem, right}, 11, m.paint, paints::white);
}

void tent(PropModel& m) {
    constexpr float half = 2;
    for (const float z : {-half, half}) {
        m.mirrored([&] { pole(m, {half, -0.6f, z}, {half, 2.4f, z}, 0.06f, paints::white); });
    }
    m.box({0, 0.3f, 1.2f}, {3, 1.3f, 0.8f}, paints::white);
    if (m.isNear()) addSpectator(m, {0.4f, 0, 0});
    m.use(sheet);
    // Four sides make a square roof, whose radius of 2.9 just exceeds the 2.83 from the centre to
    // a pole at (2, 2).
    lathe(m, 4, {{2.9f, 2.2f, paints::white}, {2.9f, 2.55f, m.paint}, {0.9f, 3.3f, m.paint}, {0, 4.1f}});
}

/// A tall, curved banner on a pole.
void flag(PropModel& m) {
    pole(m, {0, -0.5f, 0}, {0, 4.6f, 0}, 0.05f, paints::white);
    m.use(sheet);
    // Each quad starts from the two corners where the one below ends, so move shared corners
    // together or the cloth will gape.
    m.quad({0, 1.1f, 0}, {0.75f, 1.45f, 0.12f}, {0.9f, 2.3f, -0.05f}, {0, 1.9f, 0}, m.paint);
    m.quad({0, 1.9f, 0}, {0.9f, 2.3f, -0.05f}, {0.95f, 2.75f, 0}, {0, 2.35f, 0}, paints::white);
    m.quad({0, 2.35f, 0}, {0.95f, 2.75f, 0}, {1.05f, 4.4f, 0.18f}, {0, 4.6f, 0}, m.paint);
    m.quad({0, 4.6f, 0}, {1.05f, 4.4f, 0.18f}, {0.95f, 5.4f, 0.1f}, {0.35f, 5.2f, 0}, m.paint);
}

void hoarding(PropModel& m) {
    m.box({0, 1.75f, 0}, {9, 1.3f, 0.12f}, m.paint);
    m.mirrored([&] { pole(m, {3.8f, -1, -0.12f}, {3.8f, 2.2f, -0.12f}, 0.09f, paints::steel); });
    m.use(signFace);
    // The board's front is at z 0.06, so the letters float 0.04 before it.
    if (m.isNear()) signText(m, "COUNTERSTEER", {0, 1.75f, 0.1f}, 0.58f, paints::white);
}

/// Its chevrons point along +x: to the left of a driver who faces it.
void leftBoard(PropModel& m) {
    constexpr float middle = 1.85f, half = 0.55f, face = 0.09f;
    const Vec2 size{2.5f, 2 * half + 0.2f};
    m.use(sheet);
    panel(m, {0, middle}, size, 0, paints::steel.shaded(0.7f));
    m.mirrored([&] { panel(m, {0.9f, 0}, {0.14f, 2 * middle}, -0.05f, paints::steel); });
    m.use(signFace);
    // The layers are spaced along z to keep them from flickering through each other: backing at 0,
    // paint at 0.06, chevrons at 0.11.
    panel(m, {0, middle}, size, face - 0.03f, m.paint);
    for (const float x : {-0.95f, 0.1f}) {
        const MeshBuilder::Transformed chevron(m, {{x, middle, face + 0.02f}});
        m.quad({0.45f, 0, 0}, {0.9f, 0, 0}, {0.45f, half, 0}, {0, half, 0}, paints::white);
        m.quad({0, -half, 0}, {0.45f, -half, 0}, {0.9f, 0, 0}, {0.45f, 0, 0}, paints::white);
    }
}

// The board and its legs are symmetrical about x = 0, so mirroring x changes only where the
// chevrons point. A change to leftBoard shows up here as well.
void rightBoard(PropModel& m) {
    const MeshBuilder::Transformed mirror(m, {}, {-1, 1, 1});
    leftBoard(m);
}

void addTrussTower(PropModel& m, float height) {
    constexpr int bays = 5;
    constexpr float radius = 0.65f, plinth = 1.3f;
    m.box({0, plinth / 2 - 0.5f, 0}, {1.4f, plinth + 1, 1.4f}, m.paint);
    const auto joint = [&](int corner, int bay) {
        // compass takes a share of a full turn, so corner 4 lands on corner 0 again and the braces
        // of the last side need no wrapping.
        return compass((corner + 0.5f) / 4) * radius + axis::up * blend(plinth, height, 1.0f * bay / bays);
    };
    for (int corner = 0; corner < 4; ++corner) {
        pole(m, joint(corner, 0), joint(corner, bays), 0.1f, paints::white);
        for (int bay = 0; m.isNear() && bay < bays; ++bay) {
            // Odd bays swap the two corners, so a brace starts where the one below it ended and
            // they climb in a zigzag.
            pole(m, joint(corner + bay % 2, bay), joint(corner + 1 - bay % 2, bay + 1), 0.05f, paints::white);
        }
    }
}

/// Spans a road whose barriers are 18 m apart.
void addGantry(PropModel& m, std::string_view word) {
    constexpr float half = 10.5f, middle = 6.3f, height = 1.8f, depth = 1.1f, square = height / 3;
    m.mirrored([&] {
        const MeshBuilder::Transformed aside(m, {{half, 0, 0}});
        addTrussTower(m, middle);
        pole(m, {0, middle, 0}, {0, middle + 3.6f, 0}, 0.05f, paints::white);
        m.box({0.8f, middle + 3.05f, 0}, {1.6f, 1, 0.03f}, m.paint);
    });
    m.box({0, middle, 0}, {2 * half + 1.4f, height + 0.3f, depth}, paints::charcoal);

    m.use(signFace);
    for (const float yaw : {0.0f, 180.0f}) {
        const MeshBuilder::Transformed side(m, {{0, middle, 0}, euler(0, yaw, 0)});
        const float face = depth / 2 + 0.05f;
        panel(m, {}, {20 * square, height}, face, m.paint);
        signText(m, word, {0, 0, face + 0.08f}, 1.1f, paints::white);
        m.mirrored([&] {
            for (int cell = 0; cell < 3 * 8; cell += 2) {
                // Cells count up each column of three, and as three is odd, taking every second
                // cell gives a chequerboard: cells 0 and 2 fill the ends of column 0, cell 4 the
                // middle of column 1. Column 0 starts at 6 m, where the painted panel ends.
                const int column = cell / 3, row = cell % 3 - 1;
                panel(m, Vec2(10.5f + column, row) * square, Vec2(square), face, paints::white);
            }
        });
    }
}

/// A line of pennants that sags across the road.
void bunting(PropModel& m) {
    constexpr int pennants = 22;
    constexpr float half = 10.2f, top = 7.2f, sag = 1.3f;
    // A parabola: the ends hang at 7.2 and the middle, pennant 11, at 5.9. It takes a float so
    // that a pennant's tip can hang from halfway between its corners.
    const auto line = [&](float pennant) {
        const float x = 2 * pennant / pennants - 1;
        return Vec3(half * x, top - sag * (1 - x * x), 0);
    };
    m.mirrored([&] { pole(m, {half, -1.5f, 0}, {half, top + 0.2f, 0}, 0.11f, paints::white); });
    m.use(sheet);
    for (int i = 0; i < pennants; ++i) {
        m.triangle(line(i), line(i + 1), line(i + 0.5f) + Vec3(0, -0.9f, m.random.range(-0.3f, 0.3f)),
                   i % 2 ? m.paint : anyOf(shirts, m.random));
    }
}

constexpr PropKind kinds[] = {
    {"bunting", bunting, 12, {220}},
    {"startGantry", [](PropModel& m) { addGantry(m, "START"); }, 12, {90, 0, INFINITY}},
    {"finishGantry", [](PropModel& m) { addGantry(m, "FINISH"); }, 12, {90, 0, INFINITY}},
    {"leftBoard", leftBoard, 1.3f, {200}},
    {"rightBoard", rightBoard, 1.3f, {200}},
    {"hoarding", hoarding, 3, {110, 0, 260}},
    {"flag", flag, 0.8f, {240}},
    {"tent", tent, 3, {70, 0, 280}},
    {"grandstand", grandstand, 7, {36, 150, INFINITY}},
    {"crowd", crowd, 2, {50, 150}},
};

}  // namespace

std::span<const PropKind> tracksideProps() {
    return kinds;
}

}  // namespace cs
