/*
 * Builds the wooden props of forest and mountain and lists them in a table for lookup by name. The
 * houses go up alike: a body or courses of timber, a pitched roof with its gables, then windows
 * and doors as thin panels just in front of the walls. eachWall lets one piece of code dress all
 * four sides. A transform lasts as long as the object that holds it, and nested ones combine, so
 * where one is declared decides what it moves.
 */
#include "content/props/nature.h"
#include "content/props/parts.h"

// What people build of wood, in the forest and on the mountain.

namespace cs {
namespace {

constexpr Color masonry = Color::hex(0x8d8c88);
constexpr Color lamplight = Color::hex(0xffd47e);

/// A squared timber.
void spar(PropModel& m, Vec3 from, Vec3 to, float thickness, Color color) {
    // 0.7 is about half the square root of two, which turns the side of a square into the distance
    // to its corners: a thickness of 0.5 gives a radius of 0.35.
    tube(m, from, to, 0.7f * thickness, 0.7f * thickness, 4, color);
}

/// Calls `add` for each wall of a building, in a frame where that wall faces +z at z = 0, with its width.
template <class Add>
void eachWall(PropModel& m, Vec2 plan, Add add) {
    for (int wall = 0; wall < 4; ++wall) {
        // Width and depth change places on odd walls. A plan of 7 by 8 gives walls 7 wide that
        // stand 4 from the middle, and walls 8 wide that stand 3.5 from it.
        const Vec2 size = wall % 2 ? Vec2(plan.y, plan.x) : plan;
        const MeshBuilder::Transformed side(m, {compass(wall / 4.0f) * (size.y / 2), euler(0, 90 * wall, 0)});
        add(size.x);
    }
}

/// Walls of level courses between two heights.
void addCourses(PropModel& m, Vec2 plan, float from, float to, Color color) {
    eachWall(m, plan, [&](float width) {
        const float x = width / 2;
        stripes(m, {Vec3(-x, from, 0), {x, from, 0}, {x, to, 0}, {-x, to, 0}}, m.isNear() ? 7 : 1, color,
                color.shaded(0.82f));
    });
}

/// A pitched roof with its gables, the ridge along z.
void addRoof(PropModel& m, Vec2 plan, float eaves, float rise, float overhang, Color gable) {
    const float x = plan.x / 2, z = plan.y / 2;
    // Carries the slope on past the wall, so that the roof still meets the wall's top. The cabin's
    // overhang of 1.1 on a half width of 3.5 brings the edge from 3.3 down to about 2.39.
    const Vec3 ridge{0, eaves + rise, 0}, edge{x + overhang, eaves - rise * overhang / x, 0};
    m.triangle({-x, eaves, z}, {x, eaves, z}, ridge + axis::forward * z, gable);
    m.triangle({x, eaves, -z}, {-x, eaves, -z}, ridge - axis::forward * z, gable);
    m.mirrored([&] {
        const Vec3 down = edge - ridge;
        const MeshBuilder::Transformed slope(m, {ridge + down / 2.0f, Quat(axis::right, directionOf(down))});
        // The slab reaches from 0.05 below the slope line to 0.25 above it, which hides the
        // gable's edge. The extra 0.1 of length lets the two slabs overlap at the ridge.
        m.box({0, 0.1f, 0}, {glm::length(down) + 0.1f, 0.3f, plan.y + 2 * overhang}, m.paint);
    });
}

void addWindow(PropModel& m, Vec2 centre, Color pane, Color shutters) {
    if (m.isNear()) panel(m, centre, {2.1f, 1.2f}, 0.05f, shutters);
    // The pane's colour also chooses its material: lamplight glows, and other panes keep the
    // default.
    if (pane == lamplight) m.use(signFace);
    // The panes cover -0.52 to 0.52, in front of a board 2.1 wide that shows as a shutter on
    // either side and as a bar between them.
    for (const float x : {-0.28f, 0.28f}) panel(m, centre + Vec2(x, 0), {0.48f, 1}, 0.1f, pane);
    m.use({});
}

void cabin(PropModel& m) {
    const Vec2 plan{7, 8};
    // Set 1.2 forward, the base ends at z = 6.7 and carries the porch in front of the wall at z =
    // 4.
    m.box({0, -0.8f, 1.2f}, {7.4f, 2.4f, 11}, masonry);
    addCourses(m, plan, 0.4f, 3.3f, paints::timber.shaded(0.9f));
    addRoof(m, plan, 3.3f, 2.9f, 1.1f, paints::darkTimber);
    // Starts at 3.8, under the roof, and ends at 7, above the ridge at 6.2.
    m.box({1.8f, 5.4f, -1.5f}, {0.9f, 3.2f, 0.9f}, masonry);
    eachWall(m, plan, [&](float width) {
        m.mirrored([&] { addWindow(m, {0.29f * width, 2}, lamplight, paints::white); });
    });
    panel(m, {0, 1.5f}, {1.2f, 2.2f}, 4.05f, m.paint);
    m.mirrored([&] {
        spar(m, {3.5f, 0.4f, 6.5f}, {3.5f, 1.4f, 6.5f}, 0.18f, paints::darkTimber);
        spar(m, {3.5f, 1.3f, 4}, {3.5f, 1.3f, 6.5f}, 0.12f, paints::timber);
        // Stops 0.9 from the middle, so the mirrored rails leave a way in 1.8 wide.
        spar(m, {3.5f, 1.3f, 6.5f}, {0.9f, 1.3f, 6.5f}, 0.12f, paints::timber);
    });
}

void chalet(PropModel& m) {
    constexpr Color shutters = Color::hex(0x2f7a4c), geraniums = Color::hex(0xe8403f);
    const Vec2 plan{10, 9};
    m.box({0, -3, 0}, {10.3f, 6.6f, 9.3f}, masonry);
    m.box({0, 1.7f, 0}, {plan.x, 2.8f, plan.y}, paints::white);
    // Starts at 3.1, where the white storey below ends.
    addCourses(m, plan, 3.1f, 5.9f, paints::timber.shaded(0.85f));
    addRoof(m, plan, 5.9f, 2.6f, 1.6f, paints::darkTimber);
    m.box({-2, 8, -1.5f}, {0.9f, 2.4f, 0.9f}, paints::white);
    eachWall(m, plan, [&](float width) {
        for (const float y : {1.8f, 4.7f}) {
            m.mirrored([&] { addWindow(m, {0.28f * width, y}, paints::glass, shutters); });
        }
    });
    panel(m, {0, 1.4f}, {1.4f, 2.2f}, 4.56f, paints::darkTimber);
    m.box({0, 3.4f, 5.1f}, {10.4f, 0.9f, 1.3f}, paints::darkTimber);
    // x = 2.8 lines the flowers up with the windows, which sit at 0.28 of a wall 10 wide.
    if (m.isNear()) m.mirrored([&] { m.box({2.8f, 3.9f, 5.75f}, {3, 0.3f, 0.35f}, geraniums); });
}

void chapel(PropModel& m) {
    const Vec2 plan{6, 9};
    m.box({0, -0.5f, 0}, {plan.x, 9, plan.y}, paints::white);
    addRoof(m, plan, 4, 3.4f, 0.5f, paints::white);
    eachWall(m, plan, [&](float width) {
        m.mirrored([&] { panel(m, {0.3f * width, 2.3f}, {0.7f, 1.7f}, 0.06f, paints::glass); });
    });
    // Holds to the end of the function, so the openings and the door below are placed from the
    // tower's middle.
    const MeshBuilder::Transformed tower(m, {{0, 0, 5}});
    lathe(
        m, 4,
        {{1.9f, -5, paints::white}, {1.9f, 11, m.paint}, {2.4f, 11, m.paint}, {1, 12.6f, m.paint}, {0, 18}});
    // A four-sided shape of radius 1.9 has sides about 2.69 wide, so a plan of 2.7 sets the panels
    // just in front of them.
    eachWall(m, Vec2(2.7f), [&](float) { panel(m, {0, 9.4f}, {0.9f, 1.6f}, 0.06f, paints::charcoal); });
    panel(m, {0, 1}, {1.3f, 2.6f}, 1.42f, paints::darkTimber);
}

/// A fire watcher's hut on four legs.
void lookoutTower(PropModel& m) {
    constexpr int bays = 3;
    constexpr float floor = 15;
    const auto joint = [&](int corner, int bay) {
        // Radius and height both change evenly with the share, which keeps the joints on the
        // straight legs: bay 1 starts at a height of 4. Corner 4 is a full turn on from corner 0,
        // so the last face closes.
        const float share = 1.0f * bay / bays;
        return compass((corner + 0.5f) / 4) * blend(4.2f, 2.3f, share) +
               axis::up * blend(-1.5f, floor, share);
    };
    for (int corner = 0; corner < 4; ++corner) {
        spar(m, joint(corner, 0), joint(corner, bays), 0.38f, paints::darkTimber);
        for (int bay = 0; bay < bays; ++bay) {
            pole(m, joint(corner, bay), joint(corner + 1, bay + 1), 0.13f, paints::timber);
            pole(m, joint(corner + 1, bay), joint(corner, bay + 1), 0.13f, paints::timber);
        }
    }
    // One profile draws the floor, the parapet, the ledge behind it, the windows and the roof. A
    // height that repeats makes a level part.
    lathe(m, 4,
          {{0, floor, paints::darkTimber},
           {3.7f, floor, paints::timber},
           {3.7f, floor + 1.2f, paints::darkTimber},
           {2.6f, floor + 1.2f, paints::glass},
           {2.6f, floor + 2.7f, paints::darkTimber},
           {4.3f, floor + 2.7f, m.paint},
           {0, floor + 4.8f}});
}

void logPile(PropModel& m) {
    constexpr int rows = 3;
    constexpr float radius = 0.46f;
    for (int row = 0; row < rows; ++row) {
        for (int log = 0; log <= rows - row; ++log) {
            // The rows hold 4, 3 and 2 logs, a diameter apart, and each row shifts by a radius
            // into the gaps below: -3, -1, 1, 3 and then -2, 0, 2 radii. Rows climb 1.7 radii,
            // just under the 1.73 at which round logs would only touch, and the lowest sinks 0.3
            // radii into the ground.
            const Vec3 middle{(2 * log - rows + row) * radius, radius * (0.7f + 1.7f * row),
                              m.random.range(-0.4f, 0.4f)};
            addLog(m, middle - axis::forward * 2.8f, middle + axis::forward * 2.8f, radius,
                   m.paint.shaded(m.random.range(0.85f, 1.15f)));
        }
    }
}

void jetty(PropModel& m) {
    constexpr float half = 1.1f, length = 14, deck = 0.7f;
    m.use(sheet);
    stripes(m, {Vec3(-half, deck, -2), {half, deck, -2}, {half, deck, length}, {-half, deck, length}},
            m.isNear() ? 20 : 1, m.paint, m.paint.shaded(0.85f));
    m.use({});
    // Posts stand at 2, 6, 10 and 14, the last pair at the very end of the deck.
    for (float z = 2; z <= length; z += 4) {
        m.mirrored([&] { pole(m, {half, -1.5f, z}, {half, deck + 0.6f, z}, 0.16f, paints::darkTimber); });
    }
}

void campTent(PropModel& m) {
    const Vec3 back{0, 0, -3.2f}, peak{0, 1.9f, 1.6f}, peg{1.7f, -0.3f, 1.6f}, flap{0.6f, -0.3f, 1.6f};
    m.use(sheet);
    m.mirrored([&] {
        m.quad(peg, peg + back, peak + back, peak, m.paint);
        // Covers the front from the peg in to 0.6, which leaves an opening 1.2 wide at the ground.
        m.triangle(flap, peg, peak, m.paint.shaded(0.85f));
        m.triangle(peg + back, Vec3(0, peg.y, peg.z) + back, peak + back, m.paint.shaded(0.85f));
    });
}

/// Twelve metres of a truss bridge on a trestle, for a road whose barriers are 18 m apart.
void bridgeSpan(PropModel& m) {
    constexpr float side = 10, half = 6, top = 6.6f, bed = -8;
    const Color dark = m.paint.shaded(0.72f);
    m.box({0, -0.5f, 0}, {2 * side + 0.8f, 0.8f, 2 * half}, dark);
    for (const float z : {-half / 2, half / 2}) {
        spar(m, {-side - 0.9f, top + 0.3f, z}, {side + 0.9f, top + 0.3f, z}, 0.5f, dark);
    }
    m.mirrored([&] {
        spar(m, {side, top, -half}, {side, top, half}, 0.55f, m.paint);
        for (const float way : {-1.0f, 1.0f}) {
            const Vec3 head{side, top, way * half / 2};
            spar(m, {side, -0.2f, way * half}, head, 0.45f, m.paint);
            // With the brace before it, this makes a zigzag that meets the deck at z = -6, 0 and
            // 6, so spans set 12 m apart carry the pattern on.
            spar(m, {side, -0.2f, 0}, head, 0.45f, m.paint);
            if (m.isNear())
                spar(m, {side, top - 1.7f, way * half * 0.63f}, head + Vec3(-2.4f, 0.3f, 0), 0.3f, dark);
            spar(m, {side - 0.3f, -3.8f, 0}, {side - 0.3f, -0.7f, way * half * 0.7f}, 0.35f, dark);
        }
        // The legs end at -0.7, inside the deck, which spans -0.9 to -0.1.
        for (const float x : {side / 3, side - 0.3f})
            tube(m, {x, bed, 0}, {x, -0.7f, 0}, 0.45f, 0.45f, 5, dark);
    });
}

// A row with a single range, such as {300}, has 0 for the others, so its near model serves over
// the whole distance.
constexpr PropKind kinds[] = {
    {"cabin", cabin, 8, {90, 0, INFINITY}, true, {7, 5, 8}},
    {"chalet", chalet, 8.5f, {100, 0, INFINITY}, true, {10, 7, 9}},
    {"chapel", chapel, 8, {INFINITY}, true, {6, 7, 9}},
    {"lookoutTower", lookoutTower, 6, {300}},
    {"logPile", logPile, 3.4f, {60, 0, 150}},
    {"jetty", jetty, 3, {70, 0, 280}},
    {"campTent", campTent, 2.6f, {220}},
    {"bridgeSpan", bridgeSpan, 12, {80, 0, INFINITY}},
};

}  // namespace

std::span<const PropKind> timberProps() {
    return kinds;
}

}  // namespace cs
