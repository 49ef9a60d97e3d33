/*
 * Makes the widgets that present a map elsewhere in the menu: its title, a postcard with its
 * picture and length, and an outline of its route. The outline works out its points once, from the
 * course, and scales them to its own size at each paint, so the same graphic fits a tile of any
 * shape.
 */
#include "scenes/menu/map_card.h"

#include "platform/engine.h"
#include "platform/ui/painter.h"
#include "scenes/kit/kit.h"
#include "scenes/maps/map_scene.h"

namespace cs {

namespace {

/// A course seen from above, from the start line to the finish, with its longer side across.
class RouteOutline : public Graphic {
public:
    explicit RouteOutline(const Course& course) {
        // Keeps the stations from start to finish, both included: with a start of 2 and a finish
        // of 5, first(6) leaves 0 to 5 and subspan(2) leaves 2 to 5.
        const auto raced =
            std::span(course.stations()).first(course.finishIndex() + 1).subspan(course.startIndex());
        Bounds bounds;
        for (const Course::Station& station : raced) bounds.include(station.position);

        const Vec2 plan = onPlan(bounds.size());
        // A plan of 200 by 900 is turned to 900 by 200. Since y is negated for the screen,
        // swapping x and y amounts to a quarter turn there and does not mirror the course.
        const bool turned = plan.y > plan.x;
        // At least 1 each way, because paint divides by it and a dead straight course has no
        // breadth.
        extent_ = glm::max(turned ? Vec2(plan.y, plan.x) : plan, Vec2(1));
        for (const Course::Station& station : raced) {
            const Vec2 place = onPlan(station.position - bounds.centre());
            points_.push_back(turned ? Vec2(place.y, place.x) : Vec2(place.x, -place.y));
        }
    }

    void paint(Painter& painter) override {
        constexpr float lineWidth = 3;
        constexpr float dotRadius = 5;
        // Leaves room for the dots at the edges. For a widget of 100 by 50 and an extent of 900 by
        // 200, the fits are 0.1 and 0.2, and the smaller one keeps the route whole and in
        // proportion.
        const Vec2 fit = (painter.size() - 2 * dotRadius) / extent_;

        std::vector<Vec2> line;
        for (const Vec2 point : points_)
            line.push_back(painter.rect().centre() + point * std::min(fit.x, fit.y));
        painter.polyline(line, lineWidth, theme::ink);
        painter.disc(line.front(), dotRadius, theme::money);
        painter.disc(line.back(), dotRadius, theme::accent);
    }

private:
    // In metres, as they lie on the screen.
    std::vector<Vec2> points_;  ///< From the middle.
    Vec2 extent_{};
};

}  // namespace

kit::Words mapTitle(const MapData& map) {
    return "maps." + map.name;
}

Widget addPostcard(Widget parent, const MapData& map, float width) {
    const Widget card = kit::column(parent).named("postcard-" + map.name).gap(theme::tightGap);
    card.child("picture", Placement::sized(postcardSize(width)))
        .on({.cornerRadius = theme::controlRadius, .sprite = {mapPicture(parent.engine(), map)}});

    const Widget caption = kit::row(card);
    kit::label(caption, mapTitle(map), theme::heading).named("map-name").grow();
    kit::note(caption, Icon::Route, kit::Words("modes.length").with(roundToInt(map.course.length())));
    return card;
}

Widget addRouteOutline(Widget parent, const MapData& map) {
    // Given no size or place here: the caller sets them on the returned widget.
    const Widget outline = parent.child("route");
    outline.add<RouteOutline>(map.course);
    return outline;
}

}  // namespace cs
