/*
 * Draws the plan of the yard and lays the pickup spots over it, large with buttons for the yard
 * view and small with markers for the workshop's map. Both rest on one table of fractions, so
 * painted bays and widgets stay together at either size, and an index means the same spot in both.
 * Spots and markers start switched off and nothing here lights them; the two texts beside the yard
 * follow whether a spot is lit. What a click does is left to the caller.
 */
#include "scenes/menu/repair_yard.h"

#include "garage/progression/repair_service.h"
#include "platform/core/clock.h"
#include "platform/core/utf8.h"
#include "platform/ui/painter.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/readout.h"
#include "scenes/kit/watch.h"

namespace cs {

namespace {

// The plan, in fractions of its size: the service along the top, the lot, the kerb and the street.
constexpr float buildingEnd = 0.22f;
constexpr float lotEnd = 0.7f;
constexpr float kerbEnd = 0.74f;
constexpr float centreLine = 0.93f;

/// Four bays in the lot, and two loading zones by the kerb.
constexpr Vec2 spotPlaces[Yard::spotCount] = {{0.17f, 0.43f}, {0.39f, 0.43f}, {0.61f, 0.43f},
                                              {0.83f, 0.43f}, {0.3f, 0.825f}, {0.7f, 0.825f}};
// Splits the table above: indices 0 to 3 are bays, 4 and 5 are loading zones. The bays must
// therefore come first.
constexpr int baysInTheLot = 4;
// Around 0.47, a bay runs from 0.29 to 0.65 down the plan, inside the lot's 0.22 to 0.7. The bays
// are 0.22 apart, which leaves 0.05 between neighbours.
constexpr Vec2 baySize{0.17f, 0.36f};
constexpr float bayMiddle = 0.47f;  ///< The spot is nearer the back, clear of the number.
// Around 0.825, a zone runs from 0.77 to 0.88, between the kerb's end at 0.74 and the centre line
// at 0.93.
constexpr Vec2 zoneSize{0.26f, 0.11f};
constexpr float doors[][2] = {{0.07f, 0.29f}, {0.39f, 0.61f}, {0.71f, 0.93f}};  // From and to, across.
constexpr int storeRoomDoor = 1;  ///< Half open, with the light on inside.

constexpr Color asphalt = Color::hex(0x262c3b);
constexpr Color asphaltDark = Color::hex(0x1b202c);
constexpr Color facade = Color::hex(0x363e52);
constexpr Color door = Color::hex(0x4a536a);
constexpr Color kerb = Color::hex(0x50586c);
constexpr Color street = Color::hex(0x161a24);
constexpr Color bayPaint = colors::white.withAlpha(0.5f);
constexpr Color rubber = Color::hex(0x0d1017);
constexpr Color storeLight = Color::hex(0xffc46b);
constexpr Color crate = Color::hex(0x9a6a3a);

constexpr Vec2 spotSize{112, 104};
constexpr float markerSize = 30;

/// Paints the yard in proportion to whatever size it has.
class YardPlan : public Graphic {
public:
    YardPlan() { blocksPointer = true; }

    void paint(Painter& painter) override {
        const Vec2 size = painter.size();
        // Turns two corners given as fractions into the painter's units: on a plan 176 by 100, {0,
        // 0.7} and {1, 0.74} give the kerb, from y 70 to 74.
        const auto area = [size](Vec2 from, Vec2 to) { return Rect{from * size, to * size}; };
        // Grows with the plan but stays at 1.5 or more: a height of 100 would give 0.71 and gets
        // 1.5, and a height of 420 gets 3.
        const float line = std::max(size.y / 140, 1.5f);
        const float radius = std::min(theme::controlRadius, size.y / 12);

        // Painted back to front, so the ground has to come first.
        painter.fillRect(painter.rect(), Brush(asphalt, asphaltDark, {}, {0, size.y}), radius);
        paintBuilding(painter, area, line, radius);
        paintLot(painter, area, line);

        painter.fillRect(area({0, lotEnd}, {1, kerbEnd}), kerb);
        // Rounded as a whole, after which a square fill covers its upper half, so that just the
        // bottom corners stay round. The building does the same the other way up.
        painter.fillRect(area({0, kerbEnd}, {1, 1}), street, radius);
        painter.fillRect(area({0, kerbEnd}, {1, (kerbEnd + 1) / 2}), street);
        // Twelve dashes, starting at 0.04 and then each 0.08 up to 0.92. A dash is as long as the
        // gap after it, and the last ends at 0.96.
        for (float dash = 0.04f; dash < 0.95f; dash += 0.08f)
            painter.fillRect(area({dash, centreLine - 0.005f}, {dash + 0.04f, centreLine + 0.005f}),
                             bayPaint);
        for (int zone = baysInTheLot; zone < Yard::spotCount; ++zone) {
            const Rect rect = around(spotPlaces[zone] * size, zoneSize * size);
            painter.strokeRect(rect, theme::gold.withAlpha(0.7f), line * 1.5f, line * 2);
            number(painter, rect, zone, theme::gold.withAlpha(0.7f), 0.6f);
        }
    }

private:
    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    // A template because `area` is a lambda from paint, whose type has no name to write here.
    template <class Area>
    static void paintBuilding(Painter& painter, const Area& area, float line, float radius) {
        painter.fillRect(area({0, 0}, {1, buildingEnd}), facade, radius);
        painter.fillRect(area({0, buildingEnd / 2}, {1, buildingEnd}), facade);
        for (int index = 0; index < std::ssize(doors); ++index) {
            const auto [from, to] = doors[index];
            const Rect opening = area({from, 0.09f}, {to, buildingEnd});
            // A shut door fills its opening. The store room's shutter ends 45% of the way down, at
            // 0.09 + 0.45 × 0.13 = 0.1485 of the plan's height, and the light and the crates show
            // below it.
            Rect shutter = opening;
            if (index == storeRoomDoor) {
                shutter.max.y = blend(opening.min.y, opening.max.y, 0.45f);
                painter.fillRect(opening, Brush(storeLight.withAlpha(0.25f), storeLight.withAlpha(0.6f), {},
                                                {0, opening.size().y}));
                paintCrates(painter, opening, line);
            }
            painter.fillRect(shutter, door);
            // Starts one step down, so the top edge gets no slat. The step has a minimum through
            // `line`, so a small plan gets fewer: a shutter 13 high on a plan of 100 has two, at
            // 4.5 and 9.
            for (float slat = shutter.min.y + line * 3; slat < shutter.max.y; slat += line * 3)
                painter.fillRect({{shutter.min.x, slat}, {shutter.max.x, slat + line * 0.7f}}, facade);
            // Just the first corner is wanted, so the second is left empty.
            const Vec2 lamp = area({(from + to) / 2, 0.05f}, {}).min;
            painter.glow(around(lamp, Vec2(line * 14)), theme::gold.withAlpha(0.45f));
            painter.disc(lamp, line * 1.6f, theme::gold);
        }
    }

    /// A few boxes of parts on the floor of the store room.
    static void paintCrates(Painter& painter, const Rect& opening, float line) {
        // Low enough to stay clear of the shutter. On a plan 100 high the opening is 13, the
        // shutter ends at 5.85 and a crate runs from 7.6 to 11.5.
        const float box = opening.size().y * 0.3f;
        for (const float across : {0.22f, 0.42f, 0.68f}) {
            const Vec2 corner{blend(opening.min.x, opening.max.x, across), opening.max.y - box - line};
            painter.fillRect({corner, corner + Vec2(box)}, crate, line);
        }
    }

    template <class Area>
    static void paintLot(Painter& painter, const Area& area, float line) {
        // Gets the plan's size back, as the corner {1, 1} scaled by it.
        const Vec2 size = area({1, 1}, {}).min;
        for (int bay = 0; bay < baysInTheLot; ++bay) {
            const Rect rect = around(Vec2(spotPlaces[bay].x, bayMiddle) * size, baySize * size);
            // From the bottom left up, across and down again, so the foot of the bay stays open
            // towards the kerb.
            const Vec2 edges[] = {{rect.min.x, rect.max.y}, rect.min, {rect.max.x, rect.min.y}, rect.max};
            painter.polyline(edges, line * 1.5f, bayPaint);
            number(painter, rect, bay, bayPaint, 0.3f);
        }
        // Oil on the asphalt, where cars have stood.
        for (const Vec2 place : {Vec2(0.2f, 0.42f), Vec2(0.58f, 0.5f), Vec2(0.85f, 0.44f)}) {
            const Vec2 centre = place * size;
            painter.glow({centre - Vec2(size.y * 0.06f), centre + Vec2(size.y * 0.06f)},
                         rubber.withAlpha(0.6f));
        }
        // Stacks of tyres at the ends of the lot.
        for (const Vec2 place : {Vec2(0.04f, 0.4f), Vec2(0.96f, 0.4f), Vec2(0.96f, 0.6f)}) {
            const Vec2 centre = place * size;
            painter.disc(centre, size.y * 0.045f, rubber);
            painter.arc(centre, size.y * 0.03f, 0, 360, line, kerb);
        }
    }

    /// The spot's number along the foot of its markings, `share` of their height.
    static void number(Painter& painter, const Rect& bay, int index, Color color, float share) {
        // For a bay 0.36 of the plan high and a share of 0.3, the text's box is 0.108 high and
        // ends 0.0216 above the foot.
        const float height = bay.size().y * share;
        const Rect place{{bay.min.x, bay.max.y - height * 1.2f}, {bay.max.x, bay.max.y - height * 0.2f}};
        painter.text(place, std::to_string(index + 1),
                     {.font = Font::Bold, .size = height * 0.8f, .color = color});
    }
};

/// A glow that swells and fades under something that waits to be picked up.
class Beckon : public Graphic {
public:
    explicit Beckon(Color tint) : tint_(tint) { blocksPointer = true; }

    void paint(Painter& painter) override {
        constexpr float rate = 3;  // rad/s
        // Brings the sine from -1..1 to 0..1, with one swell in 2π / 3, about 2.1 seconds.
        // Unscaled time keeps it going when the game's time is slowed or stopped.
        const auto pulse = static_cast<float>(0.5 + 0.5 * std::sin(clock().unscaledNow() * rate));
        const Rect rect = painter.rect();
        // Half the shorter side keeps the ring round and inside the widget. For a spot of 112 by
        // 104 it is 52: the ring swings between 41.6 and 49.4, while the glow reaches 72.8 and
        // spills over the edges.
        const float radius = std::min(rect.size().x, rect.size().y) / 2;
        painter.glow({rect.centre() - Vec2(radius * 1.4f), rect.centre() + Vec2(radius * 1.4f)},
                     tint_.withAlpha(0.35f + 0.3f * pulse));
        // The ring fades from 1 to 0.4 as it grows, while the glow behind it brightens from 0.35
        // to 0.65.
        painter.arc(rect.centre(), radius * (0.8f + 0.15f * pulse), 0, 360, 3,
                    tint_.withAlpha(1 - pulse * 0.6f));
    }

private:
    Color tint_;
};

Widget addPlan(Widget parent) {
    const Widget plan = parent.child("plan");
    plan.add<YardPlan>();
    return plan;
}

// Both anchors on one point pin the widget's centre to the spot's fraction of the plan, at a fixed
// size, so it stays on its painted mark when the plan is resized.
Widget at(Widget plan, std::string name, int spot, Vec2 size) {
    const Vec2 place = spotPlaces[spot];
    const Placement centred{
        .anchorMin = place, .anchorMax = place, .pivot = anchor::centre, .size = size, .floating = true};
    return plan.child(std::move(name), centred).hidden();
}

}  // namespace

Yard addYard(Widget parent) {
    const Widget view = kit::row(parent).named("yard-view").grow().hidden();
    const Widget plan = addPlan(kit::panel(view).grow()).grow();

    List<Ref<Object>> spots;
    for (int spot = 0; spot < Yard::spotCount; ++spot) {
        const Widget place = at(plan, {}, spot, spotSize);
        place.add<Beckon>(theme::gold);
        const Widget face =
            kit::column(place).filling().gap(theme::hairGap).aligned(Align::Centre, Align::Centre);
        kit::icon(face, Icon::Crate, theme::gold, theme::largeIcon);
        kit::label(face, "repair.pick_up", theme::smallCaption).tinted(theme::ink).centred();
        // One name for all: only the lit one can be pressed, wherever it is.
        spots.push_back(kit::clickable(place, "parts-spot"));
    }

    const Widget side = kit::panel(view).width(theme::menuWidth - theme::wideGap * 2);
    kit::heading(side, Icon::Pin, "repair.yard");
    // Has to follow the loop: the list is captured by value, so spots added later would be missing
    // from it. The store is ignored, since the answer lies in each spot's own switch.
    const auto anyLit = [spots](const Store&) {
        return std::ranges::any_of(spots, [](const Ref<Object>& spot) { return spot->activeSelf(); });
    };
    kit::shownWhile(kit::label(side, "repair.yard_about"), anyLit);
    // The exact opposite of the condition above, so one of the two texts is due at any time.
    kit::shownWhile(kit::label(side, "repair.yard_empty"), std::not_fn(anyLit));
    const Widget table = kit::column(side).gap(theme::tightGap).on(theme::inset).padded(theme::gap);
    // Read from the store and not from the service's own texts, which lie in the workshop,
    // switched off while the yard is shown.
    kit::fact(table, "yard-parts", Icon::Crate, "repair.in_stock").add<Readout>([](const Store& store) {
        return std::to_string(store.get(keys::spareParts));
    });
    kit::fact(table, "yard-free-slots", Icon::Store, "repair.free").add<Readout>([](const Store& store) {
        return std::to_string(MainScriptAutoService::freeSlots(store));
    });
    kit::spacer(side);
    const Widget back = kit::button(side, "workshop", "repair.back_inside", Icon::Back);
    return {view, spots, back};
}

List<Ref<Object>> addYardMap(Widget parent, Vec2 size) {
    const Widget plan = addPlan(parent).width(size.x).height(size.y);
    List<Ref<Object>> markers;
    for (int spot = 0; spot < Yard::spotCount; ++spot) {
        // On the 176 by 100 map the bays' centres are 0.22 × 176 = 38.7 apart, wider than a
        // marker's 30, and the zones' markers end at 97.5, still on the plan.
        const Widget marker = at(plan, "marker", spot, Vec2(markerSize));
        marker.add<Beckon>(theme::accentLight);
        kit::icon(marker, Icon::Pin, theme::accentLight, markerSize * 0.8f);
        markers.push_back(marker);
    }
    return markers;
}

}  // namespace cs
