/*
 * Models desert scenery and an airfield: rock and cactus from randomised rings and limbs, aircraft
 * and buildings from fixed dimensions. Each builder adds its shapes to the PropModel it is given,
 * dropping small parts when m.isNear() is false, and desertProps hands out the table that names
 * them. Materials set with m.use persist, so builders that switch have to reset before drawing
 * shapes of another kind.
 */
#include "content/props/parts.h"
#include "content/props/prop.h"

namespace cs {
namespace {

/// A table of banded rock on a skirt of rubble.
void mesa(PropModel& m) {
    constexpr int sides = 11;
    // Rings run from bottom to top. The first lies below the ground and the last has radius 0,
    // which closes the summit.
    constexpr struct {
        float radius, height, tone;
    } strata[] = {{42, -3, 1.12f}, {30, 9, 0.92f}, {28, 17, 1.1f},  {27.5f, 20, 0.86f},
                  {26, 29, 1.18f}, {26.5f, 32, 1}, {24, 37, 1.15f}, {0, 38, 1}};
    std::array<Vec3, sides> spokes;
    // The angle varies by at most 0.3 of a step either way, so neighbouring spokes stay at least
    // 0.4 of a step apart and never cross. Each spoke is fixed once and reused by every ring,
    // which carries the same ragged outline up the whole rock.
    for (int i = 0; i < sides; ++i)
        spokes[i] = compass((i + m.random.range(-0.3f, 0.3f)) / sides) * m.random.range(0.72f, 1.05f);
    const float tallness = m.random.range(0.8f, 1.25f);
    const auto corner = [&](std::size_t ring, int side) {
        // The modulo lets side + 1 wrap, so the last face joins spoke 0.
        return spokes[side % sides] * strata[ring].radius + axis::up * (strata[ring].height * tallness);
    };
    for (std::size_t ring = 0; ring + 1 < std::size(strata); ++ring) {
        for (int side = 0; side < sides; ++side) {
            // A band takes the tone of its lower ring. In the topmost band two corners coincide,
            // so the quads become triangles.
            m.quad(corner(ring, side), corner(ring, side + 1), corner(ring + 1, side + 1),
                   corner(ring + 1, side), m.paint.shaded(strata[ring].tone));
        }
    }
}

void cactus(PropModel& m) {
    const int sides = m.isNear() ? 6 : 3;
    const auto limb = [&](Vec3 foot, float radius, float height) {
        const MeshBuilder::Transformed placed(m, {foot});
        // The limb starts 0.3 below its foot to bury the joint, and ends in a cone as high as its
        // radius: 0.25 wide and 1.3 high gives a tip at 1.55.
        lathe(m, sides,
              {{radius, -0.3f, m.paint}, {radius, height, m.paint.shaded(1.15f)}, {0, height + radius}});
    };
    limb({}, 0.36f, m.random.range(4, 5));
    // A plain loop rather than m.mirrored, since each arm draws its own height.
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 elbow{side * 1.05f, m.random.range(1.7f, 2.8f), 0};
        tube(m, {0, elbow.y - 0.4f, 0}, elbow - axis::up * 0.1f, 0.24f, 0.24f, sides, m.paint);
        limb(elbow, 0.25f, 1.3f);
    }
}

/// A thin plate, seen from both sides: a wing or a fin.
void addFoil(PropModel& m, const std::array<Vec3, 4>& corners, Color color) {
    m.use(sheet);
    m.polygon(corners, color);
    m.use({});
}

void airliner(PropModel& m) {
    constexpr float axle = 4.2f, girth = 2;
    const int sides = m.isNear() ? 10 : 6;
    // The fuselage is a chain of tubes whose centres and radii agree where they meet, at z = 17,
    // 13 and -8. Move a joint in both neighbours or a gap opens.
    tube(m, {0, axle - 0.5f, 17}, {0, axle - 0.6f, 18.2f}, 0.9f, 0, sides, paints::charcoal);
    tube(m, {0, axle, 13}, {0, axle - 0.5f, 17}, girth, 0.9f, sides, paints::white);
    tube(m, {0, axle, -8}, {0, axle, 13}, girth, girth, sides, paints::white);
    tube(m, {0, axle + 1.1f, -18}, {0, axle, -8}, 0.3f, girth, sides, m.paint);
    m.box({0, axle + 0.75f, 14.6f}, {2.3f, 0.6f, 1.5f}, paints::glass);
    addFoil(m, {{{0, 5.6f, -11}, {0, 12, -16.5f}, {0, 12, -18.6f}, {0, 5.4f, -17}}}, m.paint);
    // The leg ends at 2.6, inside the fuselage, whose belly is at 4.2 - 2 = 2.2.
    pole(m, {0, 0, 13}, {0, 2.6f, 13}, 0.22f, paints::charcoal);
    m.mirrored([&] {
        addFoil(m, {{{1.5f, 3.2f, 5}, {17, 4.4f, -4}, {17, 4.4f, -5.8f}, {1.5f, 3.2f, -2}}}, paints::steel);
        // The winglet repeats the wing's two tip corners, so the two plates share an edge.
        addFoil(m, {{{17, 4.4f, -4}, {17.6f, 6, -5.6f}, {17.6f, 6, -6.3f}, {17, 4.4f, -5.8f}}}, m.paint);
        addFoil(m, {{{0.5f, 5.2f, -14}, {6.5f, 5.7f, -17.5f}, {6.5f, 5.7f, -18.7f}, {0.3f, 5.2f, -17.3f}}},
                paints::white);
        m.cylinder({6, 2.1f, 0.6f}, {6, 2.1f, 4.6f}, 0.8f, 1.1f, sides, m.paint);
        m.cylinder({2.4f, 0.6f, -1}, {3.4f, 0.6f, -1}, 0.6f, 0.6f, 6, paints::charcoal);
        pole(m, {2.9f, 0.6f, -1}, {2.9f, 3.3f, -1}, 0.2f, paints::steel);
        // Leaves only the lambda; what follows is trim for close views.
        if (!m.isNear()) return;
        m.cylinder({6, 2.1f, 4.5f}, {6, 2.1f, 4.65f}, 0.9f, 0.9f, sides, paints::charcoal);
        m.box({1.86f, axle + 0.45f, 2.5f}, {0.2f, 0.4f, 19}, paints::glass);
        m.box({1.9f, axle - 0.25f, 2.5f}, {0.2f, 0.3f, 21}, m.paint);
    });
}

/// A gabled shed for airliners, with its doors half open.
void airHangar(PropModel& m) {
    constexpr float half = 25, front = 17, eaves = 11, ridge = 16;
    block(m, {0, -0.5f, 0}, {2 * half, eaves + 0.5f, 2 * front}, paints::white);
    // As sheets show from both sides, the two gables can use the same corner order though they
    // face opposite ways.
    m.use(sheet);
    for (const float z : {-front, front})
        m.triangle({-half, eaves, z}, {0, ridge, z}, {half, eaves, z}, m.paint);
    m.mirrored([&] {
        // The roof continues the gable's slope: it falls 5 over 25, or 0.2 per metre, so one metre
        // beyond the wall it lies at eaves - 0.2.
        stripes(m,
                {{{0, ridge, front + 1},
                  {half + 1, eaves - 0.2f, front + 1},
                  {half + 1, eaves - 0.2f, -front - 1},
                  {0, ridge, -front - 1}}},
                9, paints::steel, paints::steel.shaded(0.88f));
        stripes(m,
                {{{10, 0, front + 0.3f},
                  {10, 9.5f, front + 0.3f},
                  {23, 9.5f, front + 0.3f},
                  {23, 0, front + 0.3f}}},
                6, m.paint, m.paint.shaded(0.85f));
        m.box({half, 8, 0}, {0.3f, 1.6f, 28}, paints::glass);
    });
    // Fills the 20 wide gap between the doors, which begin at x = 10 on either side, and sits 0.15
    // behind them.
    panel(m, {0, 4.75f}, {20, 9.5f}, front + 0.15f, paints::charcoal);
}

void terminal(PropModel& m) {
    constexpr float length = 96, front = 9;
    block(m, {0, -0.5f, 0}, {length, 9.5f, 2 * front}, paints::white);
    // Spans heights 9 to 9.8, so it rests on the main block, and the upper storey starts where it
    // ends.
    m.box({0, 9.4f, 1}, {length + 5, 0.8f, 2 * front + 7}, m.paint);
    m.box({0, 12, 0}, {34, 4.4f, 8}, paints::white);
    for (const float facing : {0.0f, 180.0f}) {
        const MeshBuilder::Transformed side(m, {{}, euler(0, facing, 0)});
        // The first pass leaves `signFace` in force, so the second facade needs this reset.
        m.use({});
        // Bays are centred from -44 to 44 in steps of 8, which gives 12 bays across the 96 of
        // length.
        for (float x = 4 - length / 2; x < length / 2; x += 8) {
            panel(m, {x, 6}, {7.2f, 4}, front + 0.15f, paints::glass);
            if (m.isNear()) panel(m, {x, 1.6f}, {5, 3}, front + 0.15f, paints::glass.shaded(0.8f));
        }
        m.use(signFace);
        panel(m, {0, 12}, {32, 3.6f}, 4.15f, m.paint);
        signText(m, "AIRPORT", {0, 12, 4.3f}, 2.5f, paints::white);
    }
}

void runwayLight(PropModel& m) {
    m.use(signFace);
    lathe(m, 4, {{0.1f, -0.2f, paints::charcoal}, {0.24f, 0.3f, m.paint}, {0, 0.75f}});
}

constexpr PropKind kinds[] = {
    {"mesa", mesa, 36, {INFINITY}},
    {"cactus", cactus, 1.4f, {70, 0, 280}},
    {"airliner", airliner, 18, {160, 0, INFINITY}},
    {"airHangar", airHangar, 30, {INFINITY}},
    {"terminal", terminal, 30, {180, 0, INFINITY}},
    {"runwayLight", runwayLight, 0.4f, {170}, false},
};

}  // namespace

std::span<const PropKind> desertProps() {
    return kinds;
}

}  // namespace cs
