/*
 * Builds the props of an airfield out of boxes, cylinders, lathes and tubes. Each function draws
 * one prop into the model it is given, around the point on the ground where the prop stands, with
 * y upwards. Several leave out small parts or use fewer facets when the model is not near. The
 * table at the end ties each function to its name and figures.
 */
#include "content/props/parts.h"
#include "content/props/prop.h"

namespace cs {
namespace {

constexpr Color concrete = Color::hex(0xc4c2b8);
constexpr Color tarmac = Color::hex(0x72757c);
// The arch and the hangar's entry in the table both use this, so they change together.
constexpr Vec3 hangarSize{22, 9, 24};
constexpr float pavingHeight = 0.12f;  ///< Enough to keep the grass from showing through far away.

// `z` is the plane of the front wall. Each layer stands a little further out than the one behind
// it, as surfaces in the same plane would flicker.
void addDoors(PropModel& m, float z) {
    constexpr float height = 5;
    panel(m, {0, height / 2}, {15, height}, z + 0.1f, paints::charcoal);
    // The leaves cover 3.6 to 7.6 on either side, which leaves 7.2 of the dark panel open between
    // them.
    m.mirrored([&] {
        m.box({5.6f, height / 2, z + 0.2f}, {4, height, 0.2f}, m.paint);
        if (m.isNear()) panel(m, {5.6f, 3.6f}, {3.2f, 0.8f}, z + 0.35f, paints::glass);
    });
    m.use(signFace);
    panel(m, {0, 6.3f}, {12, 1.5f}, z + 0.1f, m.paint);
    if (m.isNear()) signText(m, "DRIFT SCHOOL", {0, 6.3f, z + 0.2f}, 0.85f, paints::white);
}

/// A ribbed arch with its doors half open.
void hangar(PropModel& m) {
    constexpr int facets = 10;
    constexpr float front = hangarSize.z / 2;
    // Half an ellipse from the right foot at corner 0 to the left one at corner 10. Its centre
    // lies 0.5 below the ground, which buries the feet, and the added 0.5 of height keeps the
    // crown at 9.
    const auto arch = [](int corner, float z) {
        const float angle = pi * corner / facets;
        return Vec3(std::cos(angle) * hangarSize.x / 2, std::sin(angle) * (hangarSize.y + 0.5f) - 0.5f, z);
    };
    m.use(sheet);
    for (int i = 0; i < facets; ++i) {
        stripes(m, {arch(i, front), arch(i + 1, front), arch(i + 1, -front), arch(i, -front)},
                m.isNear() ? 9 : 3, paints::steel, m.paint);
        // Each end is closed by a fan of triangles around one point below the middle of the floor.
        for (const float z : {-front, front})
            m.triangle({0, -0.5f, z}, arch(i, z), arch(i + 1, z), paints::white);
    }
    addDoors(m, front);
}

void controlTower(PropModel& m) {
    m.box({0, 1.5f, 0}, {11, 4, 7}, paints::white);
    m.box({0, 3.6f, 0}, {11.6f, 0.3f, 7.6f}, m.paint);
    // Each box of glass runs right through the building and is 0.1 deeper than it, so one box
    // makes a window in the front and another in the back.
    for (const float x : {-4.0f, -2.0f, 0.0f, 2.0f, 4.0f})
        m.box({x, 2, 0}, {1.3f, 1.2f, 7.1f}, paints::glass);
    // Each row is a radius, a height and the colour of the band above it, so the last needs none.
    // The first ring rests on the roof of the box, at 3.5.
    lathe(m, 8,
          {{2.3f, 3.5f, paints::white},
           {2.2f, 6, m.paint},
           {2.1f, 8.5f, paints::white},
           {2, 11, m.paint},
           {3.3f, 12.5f, paints::white},
           {3.3f, 13.2f, paints::glass},
           {3.9f, 15.4f, paints::white},
           {4.3f, 15.5f, m.paint},
           {0, 16.8f}});
    // The mast starts below the tip of the roof at 16.8, so no gap shows at its foot.
    pole(m, {0, 16, 0}, {0, 21, 0}, 0.09f, paints::white);
}

/// A high-winged trainer.
void aeroplane(PropModel& m) {
    // Nose, cabin and tail meet at z = 1.9 and -0.6 with the same radius of 0.75, so the hull has
    // no step. A change to one end must be made to its neighbour too.
    m.cylinder({0, 1.5f, 1.9f}, {0, 1.4f, 3.1f}, 0.75f, 0.5f, 6, m.paint);
    m.cylinder({0, 1.5f, -0.6f}, {0, 1.5f, 1.9f}, 0.75f, 0.75f, 6, paints::white);
    m.cylinder({0, 1.8f, -4.6f}, {0, 1.5f, -0.6f}, 0.18f, 0.75f, 6, m.paint);
    m.box({0, 2.1f, 0.9f}, {1.1f, 0.6f, 1.7f}, paints::glass);
    m.box({0, 2.45f, 0.7f}, {8, 0.16f, 1.6f}, paints::white);
    m.box({0, 1.85f, -4.2f}, {3.4f, 0.1f, 0.9f}, paints::white);
    m.box({0, 2.55f, -4.3f}, {0.1f, 1.5f, 0.95f}, m.paint);
    // The wing ends at 4 on either side, and the painted tips carry on from there to 5.4.
    m.mirrored([&] { m.box({4.7f, 2.45f, 0.7f}, {1.4f, 0.16f, 1.6f}, m.paint); });
    if (!m.isNear()) return;

    pole(m, {-0.5f, 0.6f, 3.2f}, {0.5f, 2.2f, 3.2f}, 0.08f, paints::charcoal);
    pole(m, {0, 0, -4.1f}, {0, 1.7f, -4.1f}, 0.06f, paints::steel);
    m.mirrored([&] {
        pole(m, {0.5f, 1.1f, 1}, {2.8f, 2.4f, 0.9f}, 0.05f, paints::steel);
        pole(m, {0.4f, 1.1f, 1.4f}, {1.1f, 0.4f, 1.5f}, 0.07f, paints::steel);
        m.cylinder({1.05f, 0.4f, 1.5f}, {1.3f, 0.4f, 1.5f}, 0.36f, 0.36f, 6, paints::charcoal);
    });
}

void windsock(PropModel& m) {
    constexpr int bands = 5;
    // The droop grows with the square of the distance: 0.04 at the first joint, but 1 at the
    // fifth, where the sock has narrowed from 0.55 to 0.2.
    const auto centre = [](float band) { return Vec3(0.7f * band, 6 - 0.04f * band * band, 0); };
    const auto radius = [](float band) { return 0.55f - 0.07f * band; };
    pole(m, {0, -0.5f, 0}, {0, 6.7f, 0}, 0.08f, paints::white);
    m.use(sheet);
    for (int i = 0; i < bands; ++i)
        tube(m, centre(i), centre(i + 1), radius(i), radius(i + 1), 6, i % 2 ? paints::white : m.paint);
}

/// It floats high above the place where it is put.
void balloon(PropModel& m) {
    // What is drawn while this object lives is raised with it, so it has to stay in scope until
    // the end of the function.
    const MeshBuilder::Transformed aloft(m, {axis::up * m.random.range(24, 44)});
    m.box({0, -1.6f, 0}, Vec3(1.5f), paints::timber);
    lathe(m, 10,
          {{0.9f, 0, m.paint},
           {4.2f, 4.5f, paints::white},
           {6, 7.5f, m.paint},
           {6.6f, 10.5f, paints::white},
           {5.8f, 13.4f, m.paint},
           {3.4f, 15.7f, m.paint},
           {0, 16.5f}});
}

void cone(PropModel& m) {
    lathe(m, 6,
          {{0.5f, -0.2f, m.paint},
           {0.34f, 0.1f, m.paint},
           {0.23f, 0.5f, paints::white},
           {0.15f, 0.78f, m.paint},
           {0, 1.25f}});
}

/// Three stacks side by side.
void tyreWall(PropModel& m) {
    constexpr float radius = 0.55f, waist = 0.44f, tread = 0.45f;
    constexpr Color rubber = paints::charcoal;
    for (const int stack : {-1, 0, 1}) {
        // The stacks stand one diameter apart, 1.1, so that they just touch.
        const MeshBuilder::Transformed aside(m, {axis::right * (2 * radius * stack)});
        const Color top = stack == 0 ? paints::white : m.paint;
        // The waist pinches the stack below its top tyre. The last point lies at 1.35, under the
        // rim at 1.44, and so the top is dished.
        lathe(m, m.isNear() ? 7 : 4,
              {{radius, -0.3f, rubber},
               {radius, 2 * tread, rubber},
               {waist, 2.2f * tread, top},
               {radius, 2.4f * tread, top},
               {radius, 3.2f * tread, rubber},
               {0, 3 * tread}});
    }
}

void addPaving(PropModel& m, Vec2 size, Color color) {
    // The box is centred on the ground, so just its upper half, `pavingHeight`, shows.
    m.box({}, {size.x, 2 * pavingHeight, size.y}, color);
}

void addMarking(PropModel& m, Vec2 centre, Vec2 size) {
    // Half sunk into the paving, the marking stands 0.04 proud of it and does not share its
    // surface.
    m.box({centre.x, pavingHeight, centre.y}, {size.x, 0.08f, size.y}, m.paint);
}

void apron(PropModel& m) {
    addPaving(m, {28, 22}, concrete);
    addMarking(m, {}, {0.4f, 22});
}

/// One length of it, running along x.
void runway(PropModel& m) {
    addPaving(m, {30, 20}, tarmac);
    addMarking(m, {}, {14, 0.9f});
    // The edge lines run the full 30 and join up between lengths laid end to end, while the centre
    // line of 14 leaves gaps of 16 and so reads as dashes.
    for (const float z : {-9.0f, 9.0f}) addMarking(m, {0, z}, {30, 0.5f});
}

constexpr PropKind kinds[] = {
    {"hangar", hangar, 16, {130, 0, INFINITY}, true, hangarSize},
    {"controlTower", controlTower, 7, {INFINITY}},
    {"aeroplane", aeroplane, 6, {90, 0, 320}},
    {"windsock", windsock, 1, {220}},
    {"balloon", balloon, 1, {INFINITY}, false},
    {"cone", cone, 0.5f, {110}},
    {"tyreWall", tyreWall, 1.7f, {45, 0, 130}},
    {"apron", apron, 17, {INFINITY}, false},
    {"runway", runway, 18, {INFINITY}, false},
};

}  // namespace

std::span<const PropKind> airfieldProps() {
    return kinds;
}

}  // namespace cs
