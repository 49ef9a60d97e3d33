/*
 * Builds the harbour's ships, crane and quayside props from lathes, girders, blocks and window
 * panels, and lists them in the table that harbourProps returns. The ship and the tug share one
 * hull builder, scaled to size; the deckhouse builder also makes the crane's cabins. Helpers that
 * switch to an unlit material put the default back before they return, and the parts drawn next
 * count on that. Heights are stacked by hand, so a part that grows means moving whatever stands on
 * it.
 */
#include "content/props/containers.h"
#include "content/props/lighting.h"
#include "content/props/parts.h"

namespace cs {
namespace {

constexpr Color lamplight = Color::hex(0xffe2a0);
constexpr Color warningLight = Color::hex(0xff4a3c);
constexpr Color antifouling = Color::hex(0xb8382e);

void addLamp(PropModel& m, Vec3 centre, float size, Color light) {
    m.use(signFace);
    m.ellipsoid(centre, Vec3(size), 3, 2, light);
    if (m.detail != Detail::Far) halo(m, centre, 4 * size, light.withAlpha(0.45f));
    // halo resets the material too, but it is skipped at Far, where only this line keeps the next
    // part from being unlit.
    m.use({});
}

/// `size` is the beam, the height of the deck above the water, and the length.
void addSteelHull(PropModel& m, Vec3 size) {
    // Drawn in units of `size`: y = 1 is the deck amidships, and z runs from -0.5 at the stern to
    // 0.5 at the bow. The outline is one half only; it starts and ends at x = 0, where the
    // mirrored halves meet.
    const MeshBuilder::Transformed scaled(m, {}, size);
    constexpr Vec3 gunwale[] = {{0, 1, -0.5f},   {0.42f, 1, -0.5f},     {0.5f, 1, -0.42f},
                                {0.5f, 1, 0.3f}, {0.43f, 1.25f, 0.38f}, {0.25f, 1.35f, 0.46f},
                                {0, 1.42f, 0.5f}};
    // t runs from the gunwale at 0 to the water at 1, where the hull is narrower. With the deck at
    // 8.5, the antifouling starts at t = 0.76, or 8.5 * 0.24 = 2.04 above the water.
    const auto below = [](Vec3 point, float t) { return blend(point, point * Vec3(0.88f, 0, 0.93f), t); };
    const struct {
        float top, bottom;
        Color color;
    } strakes[] = {{0, 0.08f, paints::white}, {0.08f, 0.76f, m.paint}, {0.76f, 1, antifouling}};
    m.mirrored([&] {
        for (std::size_t i = 1; i < std::size(gunwale); ++i) {
            const Vec3 a = gunwale[i - 1], b = gunwale[i];
            for (const auto& [top, bottom, color] : strakes) {
                m.quad(below(a, top), below(b, top), below(b, bottom), below(a, bottom), color);
            }
            // Reaches in to the centre line at the height of each point, so the deck climbs with
            // the bow.
            m.quad(b, a, a * Vec3(0, 1, 1), b * Vec3(0, 1, 1), Color::hex(0x6f5550));
        }
    });
}

/// A storey with a row of lit windows all round.
void addDeckhouse(PropModel& m, Vec3 foot, Vec3 size, float windowPitch) {
    if (m.detail == Detail::Far) windowPitch *= 2;
    block(m, foot, size, paints::white);
    m.use(signFace);
    for (int side = 0; side < 4; ++side) {
        const MeshBuilder::Transformed turned(m, {foot, euler(0, 90 * side, 0)});
        const float width = side % 2 ? size.z : size.x, z = (side % 2 ? size.x : size.z) / 2 + 0.1f;
        // Rounds down: a side of 15 at a pitch of 2.6 gets 5 windows, centred from -5.2 to 5.2. A
        // side narrower than the pitch gets none, as on the crane's lower cabin at Far, where 3 /
        // 5.2 gives 0.
        const int count = static_cast<int>(width / windowPitch);
        for (int i = 0; i < count; ++i) {
            panel(m, {(i - (count - 1) / 2.0f) * windowPitch, size.y * 0.6f},
                  {windowPitch * 0.55f, size.y * 0.3f}, z,
                  m.random.chance(0.75f) ? lamplight : paints::glass);
        }
    }
    m.use({});
}

void containerShip(PropModel& m) {
    constexpr float beam = 20, deck = 8.5f, length = 130, house = -46, storey = 2.9f;
    constexpr int storeys = 5;
    addSteelHull(m, {beam, deck, length});
    for (int i = 0; i < storeys; ++i) addDeckhouse(m, {0, deck + i * storey, house}, {15, storey, 10}, 2.6f);
    constexpr float bridge = deck + storeys * storey;
    addDeckhouse(m, {0, bridge, house + 1}, {beam + 2, storey, 7}, 1.7f);
    block(m, {0, deck, house - 10}, {5, 15, 6}, m.paint);
    block(m, {0, deck + 15, house - 10}, {5, 2.2f, 6}, Color::hex(0xf2c53d));
    block(m, {0, deck + 17.2f, house - 10}, {4.4f, 1.4f, 5.4f}, paints::charcoal);
    for (const Vec3 top : {Vec3(0, bridge + 10, house), Vec3(0, deck + 14, 56)}) {
        // Both masts start at the deck's height amidships. At z = 56 the deck has risen to about
        // 11.2, which hides the foot of the forward one.
        girder(m, {0, deck, top.z}, top, 0.3f, paints::white);
        pole(m, top - Vec3(2.5f, 2, 0), top - Vec3(-2.5f, 2, 0), 0.18f, paints::white);
        addLamp(m, top, 0.5f, lamplight);
    }
    for (const float yaw : {-90.0f, 90.0f}) {
        const MeshBuilder::Transformed side(m, {{}, euler(0, yaw, 0)});
        if (m.detail != Detail::Far) signText(m, "NORTH STAR", {0, 5.2f, beam / 2}, 2.6f, paints::white);
    }
    for (int bay = 0; bay < 6; ++bay) {
        // Fewer and larger than life.
        const MeshBuilder::Transformed stowed(m, {{0, deck, -32 + bay * 13.4f}}, {1.8f, 1.25f, 1});
        // The number of window draws above depends on the detail. Starting afresh from the bay
        // number keeps them from changing the cargo.
        m.random = Random(bay);
        addContainers(m, 4, bay % 3 == 2 ? 2 : 3);
    }
}

void tug(PropModel& m) {
    addSteelHull(m, {6.5f, 1.7f, 19});
    addDeckhouse(m, {0, 1.7f, 1}, {4.2f, 2.2f, 7}, 1.6f);
    addDeckhouse(m, {0, 3.9f, 2.2f}, {3.3f, 2.2f, 3.3f}, 1);
    block(m, {0, 6.1f, 2.2f}, {3.8f, 0.3f, 3.8f}, m.paint);
    m.cylinder({0, 3.9f, -1.2f}, {0, 6.6f, -1.5f}, 0.8f, 0.7f, 6, m.paint);
    pole(m, {0, 6, 2}, {0, 9.5f, 2}, 0.1f, paints::white);
    addLamp(m, {0, 9.5f, 2}, 0.3f, lamplight);
}

/// Its boom reaches out along +z, over a ship.
void quayCrane(PropModel& m) {
    constexpr float x = 7, z = 6, portal = 12, boom = 28, tip = 44, tail = -20;
    constexpr Vec3 apex{0, 44, z - 2};
    m.mirrored([&] {
        for (const float leg : {-z, z}) {
            girder(m, {x, 0, leg}, {x, boom, leg}, 0.85f, m.paint);
            if (m.isNear()) m.box({x, 0.7f, leg}, {4, 1.4f, 1.5f}, paints::charcoal);
            girder(m, {x, boom, leg}, apex, 0.45f, m.paint);
        }
        for (const float y : {portal, boom}) girder(m, {x, y, -z}, {x, y, z}, 0.75f, m.paint);
        girder(m, {x, portal, -z}, {x, boom, z}, 0.45f, m.paint);
        for (const float stay : {tail + 2, tip / 2, tip - 4})
            pole(m, apex, {1.6f, boom + 1, stay}, 0.17f, paints::white);
        if (m.isNear()) pole(m, {2, boom, 23}, {4, 23.5f, 23}, 0.1f, paints::charcoal);
    });
    // These beams span both sides already, so they stay outside `mirrored`, which would draw them
    // twice.
    for (const float leg : {-z, z}) {
        for (const float y : {portal, boom}) girder(m, {-x, y, leg}, {x, y, leg}, 0.75f, m.paint);
    }
    constexpr int lengths = 6;
    constexpr float step = (tip - tail) / lengths;
    for (int i = 0; i < lengths; ++i) {
        m.box({0, boom + 0.6f, tail + (i + 0.5f) * step}, {3.6f, 1.7f, step},
              i > 1 && i % 2 == 0 ? paints::white : m.paint);
    }
    addDeckhouse(m, {0, boom + 1.4f, -11}, {7, 4.2f, 11}, 3);
    // Its roof, at 25.2 + 2.6 = 27.8, ends just inside the boom, whose underside is at 27.75, so
    // no gap shows.
    addDeckhouse(m, {0, boom - 2.8f, 18}, {3, 2.6f, 3}, 2.6f);
    if (m.isNear()) m.box({0, 23.3f, 23}, {12, 0.6f, 2.4f}, Color::hex(0xf2c53d));
    for (const float along : {-2.0f, 12.0f, 32.0f}) addLamp(m, {0, boom - 0.8f, along}, 0.65f, lamplight);
    for (const Vec3 end : {apex, Vec3(0, boom + 2, tip)}) addLamp(m, end, 0.5f, warningLight);
}

void bollard(PropModel& m) {
    lathe(m, 6,
          {{0.42f, 0, paints::charcoal},
           {0.3f, 0.75f, m.paint},
           {0.52f, 0.9f, m.paint},
           {0.45f, 1.1f, m.paint},
           {0, 1.2f}});
}

/// Marks the head of a pier, or a channel.
void beacon(PropModel& m) {
    lathe(m, 8,
          {{2.2f, -1, paints::steel},
           {2.2f, 1, paints::steel},
           {1.3f, 1, m.paint},
           {1.15f, 4, paints::white},
           {1, 6.5f, m.paint},
           {0.9f, 9, paints::charcoal},
           {1.6f, 9.4f, paints::charcoal},
           {0, 9.6f}});
    // The tower closes at 9.6 and this cap starts at 11; the lamp sits in the gap.
    lathe(m, 8, {{0, 11, paints::charcoal}, {1.2f, 11, m.paint}, {0, 12.2f}});
    addLamp(m, {0, 10.3f, 0}, 0.9f, lamplight);
}

constexpr PropKind kinds[] = {
    {"containerShip", containerShip, 12, {0, 230, INFINITY}},
    {"tug", tug, 10, {130, 0, 260}, false},
    {"quayCrane", quayCrane, 10, {170, 0, INFINITY}},
    {"bollard", bollard, 0.6f, {65}, false},
    {"beacon", beacon, 3, {300}},
};

}  // namespace

std::span<const PropKind> harbourProps() {
    return kinds;
}

}  // namespace cs
