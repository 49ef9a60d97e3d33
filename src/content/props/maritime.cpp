/*
 * Builds the lighthouse, the pier and the small boats, and lists them in the table that
 * maritimeProps returns. The boats share one hull, drawn at unit size and scaled, while the
 * towers, roofs and cabins are lathes, with four sides where they should look square. Parts that
 * touch the ground or the water carry on below it, so that no gap opens under them. Nested
 * transforms last until their scope ends, so the braces round some of them matter.
 */
#include "content/props/parts.h"
#include "content/props/prop.h"

namespace cs {
namespace {

constexpr Color stone = Color::hex(0xc9bba6);
constexpr Color lamplight = Color::hex(0xfff2b0);

void addCottage(PropModel& m) {
    constexpr float x = 2.6f, z = 4, eaves = 3, ridge = 4.9f;
    // Centred on the ground, so half of it is buried and the walls reach up to the eaves at 3.
    m.box({0, 0, 0}, {2 * x, 2 * eaves, 2 * z}, paints::white);
    // The other end gets no gable. The lighthouse sets the cottage at z = 6, so that end is at 6 -
    // 4 = 2, within the tower's radius of about 3.4 there.
    m.triangle({-x, eaves, z}, {x, eaves, z}, {0, ridge, z}, paints::white);
    m.box({0, ridge, 2.4f}, {0.7f, 1.6f, 0.7f}, stone);
    m.mirrored([&] {
        {
            // The roof rises 1.9 over a half-width of 2.6, a slope of 36 degrees. The slab runs
            // past the wall to make the eaves; change `ridge` or `eaves` and this angle has to
            // follow.
            const MeshBuilder::Transformed pitched(m, {{0, ridge, 0}, euler(0, 0, -36)});
            m.box({1.85f, 0.05f, 0}, {3.8f, 0.2f, 2 * z + 0.7f}, m.paint);
        }
        panel(m, {1.2f, 1.7f}, {0.9f, 1.1f}, z + 0.08f, paints::glass);
        const MeshBuilder::Transformed side(m, {{}, euler(0, 90, 0)});
        for (const float along : {-2.4f, -0.2f}) panel(m, {along, 1.7f}, {1, 1.1f}, x + 0.08f, paints::glass);
    });
}

void lighthouse(PropModel& m) {
    constexpr int bands = 5;
    constexpr float base = 2, gallery = 23;
    const int sides = m.isNear() ? 14 : 8;
    const auto radiusAt = [&](float height) { return blend(3.5f, 2.1f, fraction(base, gallery, height)); };

    lathe(m, sides, {{5, -4, stone}, {4.5f, base, stone}, {0, base}});
    for (int band = 0; band < bands; ++band) {
        // Each band is 21 / 5 = 4.2 high, so band 1 runs from 6.2 to 10.4. Both its rings take
        // their radius from radiusAt, so neighbouring bands meet exactly.
        const float low = blend(base, gallery, 1.0f * band / bands), high = low + (gallery - base) / bands;
        lathe(m, sides, {{radiusAt(low), low, band % 2 ? m.paint : paints::white}, {radiusAt(high), high}});
        for (const float yaw : {0.0f, 180.0f}) {
            const MeshBuilder::Transformed turned(m, {{}, euler(0, yaw + 90 * band, 0)});
            // The pane's lower edge is at low + 1.55. Taking the radius just below that, where the
            // tower is wider, keeps the upright pane in front of a wall that leans away from it.
            panel(m, {0, low + 2.2f}, {0.7f, 1.3f}, radiusAt(low + 1.5f), paints::glass);
        }
    }
    {
        // Heights from here on are measured from the gallery. The first lathe stops at 1.6 and the
        // roof starts at 4; the unlit lantern fills the space between.
        const MeshBuilder::Transformed up(m, {{0, gallery, 0}});
        lathe(m, sides,
              {{2.1f, -1, paints::white},
               {3.4f, 0, paints::charcoal},
               {3.4f, 0.35f, paints::charcoal},
               {1.7f, 0.35f, m.paint},
               {1.7f, 1.6f}});
        lathe(m, sides,
              {{0, 4, paints::charcoal},
               {2.3f, 4, m.paint},
               {1.3f, 5.2f, m.paint},
               {0.2f, 5.9f, paints::charcoal},
               {0, 7.4f}});
        for (int post = 0; m.isNear() && post < 8; ++post) {
            const Vec3 out = compass(post / 8.0f), rail = axis::up * 1.4f;
            pole(m, out * 3.2f, out * 3.2f + rail, 0.07f, paints::charcoal);
            // The last post's rail runs to compass(8 / 8), a full turn, and so closes the ring at
            // the first post.
            pole(m, out * 3.2f + rail, compass((post + 1) / 8.0f) * 3.2f + rail, 0.07f, paints::charcoal);
            pole(m, out * 1.6f, out * 1.6f + axis::up * 4.0f, 0.08f, paints::charcoal);
        }
        m.use(signFace);
        lathe(m, 8, {{1.5f, 1.6f, lamplight}, {1.5f, 4}});
        m.use({});
    }
    const MeshBuilder::Transformed beside(m, {{0, 0, 6}});
    addCottage(m);
}

/// Runs out along +z to a pavilion.
void pier(PropModel& m) {
    constexpr int bays = 9;
    constexpr float bay = 6, length = bays * bay, half = 1.9f, deck = 1.4f, head = 5.5f;
    // The first two corners lie across the pier, so the stripes do too: 36 planks of 1.5 each when
    // near, and one plain quad otherwise.
    stripes(m, {{{half, deck, 0}, {-half, deck, 0}, {-half, deck, length}, {half, deck, length}}},
            m.isNear() ? 4 * bays : 1, paints::timber, paints::timber.shaded(0.88f));
    m.quad({-half, deck, 0}, {half, deck, 0}, {half, -0.5f, -5}, {-half, -0.5f, -5}, paints::timber);
    // Its top is at 1.4 - 0.15 + 0.25 = 1.5, slightly above the planks, so the two never share a
    // plane.
    m.box({0, deck - 0.15f, length + head}, {2 * head, 0.5f, 2 * head}, paints::timber);
    m.mirrored([&] {
        m.box({half, deck - 0.15f, length / 2}, {0.2f, 0.5f, length}, paints::darkTimber);
        pole(m, {half, deck + 1, 0}, {half, deck + 1, length}, 0.09f, paints::white);
        for (int post = 0; post <= bays; ++post) {
            pole(m, {half, -3, post * bay}, {half, deck + 1.2f, post * bay}, 0.22f, paints::darkTimber);
        }
        for (const float z : {length + 1, length + 2 * head - 1}) {
            pole(m, {head - 1, -3, z}, {head - 1, deck, z}, 0.35f, paints::darkTimber);
            pole(m, {head - 1, deck, z}, {head - 1, deck + 3.4f, z}, 0.2f, paints::white);
        }
    });
    const MeshBuilder::Transformed pavilion(m, {{0, deck, length + head}});
    // A four-sided lathe has its corners on the diagonals, so a radius of 3.4 gives a square about
    // 4.8 across, in line with the pier.
    lathe(m, 4,
          {{3.4f, 0, paints::white}, {3.4f, 1.2f, paints::glass}, {3.4f, 2.4f, paints::white}, {3.4f, 3.3f}});
    lathe(m, 4, {{0, 3.3f, paints::white}, {7.6f, 3.3f, m.paint}, {2.6f, 5.2f, m.paint}, {0, 7.4f}});
}

/// `size` is the beam, the height of the deck above the water, and the length.
void addHull(PropModel& m, Vec3 size, Color color, Color deck) {
    const MeshBuilder::Transformed scaled(m, {}, size);
    constexpr Vec3 gunwale[] = {
        {0, 1, -0.5f}, {0.4f, 1, -0.5f}, {0.5f, 1, -0.1f}, {0.36f, 1.1f, 0.25f}, {0, 1.3f, 0.5f}};
    // Unlike the deck edge, the bottom has a negative y, so the hull reaches below the water: a
    // deck at 0.9 gives a keel at -0.27.
    const auto below = [](Vec3 point, float t) { return blend(point, point * Vec3(0.7f, -0.3f, 0.85f), t); };
    m.mirrored([&] {
        for (std::size_t i = 1; i < std::size(gunwale); ++i) {
            const Vec3 a = gunwale[i - 1], b = gunwale[i];
            m.quad(a, b, below(b, 0.25f), below(a, 0.25f), color);
            m.quad(below(a, 0.25f), below(b, 0.25f), below(b, 1), below(a, 1), paints::white);
            // The middle of the deck is a little lower than its edge, which gives the boat a
            // shallow dish.
            m.triangle(b, a, {0, 0.9f, 0}, deck);
        }
    });
}

void sailboat(PropModel& m) {
    const MeshBuilder::Transformed heeled(m, {{}, euler(0, 0, 5)});
    addHull(m, {2.8f, 0.9f, 8.5f}, m.paint, paints::timber);
    m.box({0, 1.1f, -0.4f}, {1.5f, 0.6f, 2.6f}, paints::white);
    pole(m, {0, 0.8f, 0.8f}, {0, 11, 0.8f}, 0.08f, paints::white);
    // Sailcloth glows with the sun behind it.
    m.use({.shading = Material::Shading::Unlit, .doubleSided = true});
    // The sails come last because the unlit, double-sided material stays in use to the end of the
    // function.
    m.triangle({0, 1.9f, 0.7f}, {1.2f, 2, -3.8f}, {0, 10.8f, 0.7f}, Color::hex(0xfff4e0));
    m.triangle({0, 1.4f, 4.1f}, {1, 1.7f, 0.7f}, {0, 9.6f, 0.9f}, m.paint);
}

void motorboat(PropModel& m) {
    addHull(m, {2.8f, 1, 7.5f}, m.paint, paints::timber);
    const MeshBuilder::Transformed cabin(m, {{0, 0.9f, 0.1f}}, {1, 1, 1.4f});
    lathe(m, 4,
          {{1.3f, 0, paints::white},
           {1.25f, 0.7f, paints::glass},
           {1.1f, 1.35f, paints::white},
           {1.35f, 1.4f, m.paint},
           {0, 1.65f}});
}

void rowingBoat(PropModel& m) {
    const MeshBuilder::Transformed beached(m, {{}, euler(0, 0, 9)});
    addHull(m, {1.6f, 0.6f, 4.2f}, m.paint, paints::darkTimber);
    for (const float z : {-1.1f, 0.3f}) m.box({0, 0.6f, z}, {1.35f, 0.08f, 0.35f}, paints::timber);
}

void buoy(PropModel& m) {
    lathe(m, 5, {{0.7f, 0, m.paint}, {0.6f, 0.4f, paints::white}, {0.3f, 1, m.paint}, {0, 1.9f}});
}

constexpr PropKind kinds[] = {
    {"lighthouse", lighthouse, 6, {140, 0, INFINITY}}, {"pier", pier, 5, {100, 0, 420}},
    {"sailboat", sailboat, 9, {INFINITY}, false},      {"motorboat", motorboat, 6, {320}, false},
    {"rowingBoat", rowingBoat, 2.4f, {150}},           {"buoy", buoy, 4, {180}, false},
};

}  // namespace

std::span<const PropKind> maritimeProps() {
    return kinds;
}

}  // namespace cs
