#include "scenes/menu/map_card.h"

#include "platform/engine.h"
#include "platform/ui/painter.h"
#include "scenes/kit/kit.h"
#include "scenes/maps/map_scene.h"

namespace cs {

namespace {

constexpr Vec2 pictureSize{448, 252};

/// A course seen from above, from the start line to the finish.
class RouteOutline : public Graphic {
public:
    explicit RouteOutline(const Course& course) {
        for (int index = course.startIndex(); index <= course.finishIndex(); ++index)
            plan_.include(course.stations()[index].position);
        const Vec3 size = plan_.size();
        for (int index = course.startIndex(); index <= course.finishIndex(); ++index) {
            const Vec2 place = onPlan(course.stations()[index].position - plan_.centre());
            // The longer side lies across, whichever way the course runs.
            points_.push_back(size.x >= size.z ? Vec2(place.x, -place.y) : Vec2(place.y, place.x));
        }
    }

    void paint(Painter& painter) override {
        constexpr float lineWidth = 5;
        constexpr float dotRadius = 9;
        const Vec2 room = painter.size() - 2 * dotRadius;
        const Vec3 size = plan_.size();
        const float scale = std::min(room.x / std::max({size.x, size.z, 1.0f}),
                                     room.y / std::max(std::min(size.x, size.z), 1.0f));

        std::vector<Vec2> line;
        for (const Vec2 point : points_) line.push_back(painter.rect().centre() + point * scale);
        painter.polyline(line, lineWidth, theme::ink);
        painter.disc(line.front(), dotRadius, theme::money);
        painter.disc(line.back(), dotRadius, theme::accent);
    }

private:
    Bounds plan_;
    std::vector<Vec2> points_;  ///< Metres from the middle, as they lie on the screen.
};

}  // namespace

Widget addMapCard(Widget parent, const MapData& map) {
    Engine& engine = parent.engine();
    const Widget card = kit::panel(parent).named("map-card").padded(theme::gap);
    card.child("picture", Placement::sized(pictureSize))
        .on({.cornerRadius = theme::controlRadius, .sprite = {mapPicture(engine, map)}});

    const Widget caption = kit::row(card);
    kit::label(caption, phrase(engine.resources(), "maps." + map.name), theme::heading)
        .named("map-name")
        .grow();
    kit::note(caption, Icon::Route, kit::Words("modes.length").with(roundToInt(map.course.length())));

    kit::column(card)
        .grow()
        .on(theme::inset)
        .child("route")
        .filling(theme::gap)
        .add<RouteOutline>(map.course);
    return card;
}

}  // namespace cs
