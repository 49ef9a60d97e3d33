#include "scenes/race/minimap.h"

#include <glm/geometric.hpp>

#include "platform/ui/painter.h"
#include "scenes/kit/theme.h"

namespace cs {

namespace {

constexpr float margin = 18;
constexpr float roadWidth = 5;
constexpr float shortestStretch = 3;  ///< Units. Closer points add triangles, but no detail.
constexpr int headingStep = 10;       ///< Degrees between the turns that are tried.
constexpr float startRadius = 5;
constexpr float flagSquare = 4;
constexpr float arrowLength = 9;  ///< From its middle to its tip.
constexpr float arrowBorder = 3.5f;
constexpr float spotRadius = 6;

void paintChequeredFlag(Painter& painter, Vec2 centre) {
    constexpr int squares = 3;
    const Rect flag = Insets(-flagSquare * squares / 2).inside({centre, centre});
    painter.fillRect(Insets(-1).inside(flag), theme::ink);
    for (int i = 0; i < squares * squares; i += 2) {
        const Vec2 corner = flag.min + Vec2(i % squares, i / squares) * flagSquare;
        painter.fillRect({corner, corner + flagSquare}, theme::night);
    }
}

void paintArrow(Painter& painter, Vec2 centre, float heading, float length, Color color) {
    constexpr float wingAngle = 140;
    const Vec2 corners[] = {onCircle(centre, length, heading), onCircle(centre, length, heading + wingAngle),
                            onCircle(centre, -length / 2, heading),
                            onCircle(centre, length, heading - wingAngle)};
    painter.polygon(corners, color);
}

}  // namespace

Vec2 Minimap::Projection::operator()(Vec3 point) const {
    const Vec3 turned = euler(0, -upHeading, 0) * point;
    return Vec2(turned.x, -turned.z) * unitsPerMetre + offset;
}

void Minimap::paint(Painter& painter) {
    paintGround(painter);
    for (const Marker& spot : spots) paintSpot(painter, spot);
    for (int i = markers.count() - 1; i >= 0; --i) paintMarker(painter, markers[i]);
}

void CourseMinimap::paintGround(Painter& painter) {
    const Rect room = Insets(margin).inside(painter.rect());
    if (std::exchange(room_, room) != room) fitTo(room);

    painter.polyline(line_, roadWidth, theme::muted);
    painter.disc(project_(start_), startRadius, theme::money);
    paintChequeredFlag(painter, project_(finish_));
}

void CourseMinimap::fitTo(const Rect& room) {
    project_ = {};
    for (int heading = -90; heading < 90; heading += headingStep) {
        const Projection turn{static_cast<float>(heading), 1};
        Bounds bounds;
        for (const Vec3 point : road_) bounds.include({turn(point), 0});
        const Vec2 scales = room.size() / glm::max(Vec2(bounds.size()), Vec2(1));
        const float scale = std::min(scales.x, scales.y);
        if (scale > project_.unitsPerMetre)
            project_ = {turn.upHeading, scale, room.centre() - Vec2(bounds.centre()) * scale};
    }

    line_.clear();
    for (const Vec3 point : road_) {
        const Vec2 next = project_(point);
        if (line_.empty() || glm::distance(line_.back(), next) >= shortestStretch) line_.push_back(next);
    }
}

void Minimap::paintMarker(Painter& painter, const Marker& marker) const {
    if (!marker.object || !marker.object->active()) return;
    const Pose pose = marker.object->drawnPose();
    const Rect bounds = Insets(arrowLength).inside(painter.rect());
    const Vec2 centre = glm::clamp(project_(pose.position), bounds.min, bounds.max);
    const float heading = yawOf(pose.forward()) - project_.upHeading;
    paintArrow(painter, centre, heading, arrowLength + arrowBorder, theme::ink);
    paintArrow(painter, centre, heading, arrowLength, marker.color);
}

void Minimap::paintSpot(Painter& painter, const Marker& spot) const {
    if (!spot.object || !spot.object->active()) return;
    const Vec2 centre = project_(spot.object->drawnPose().position);
    if (!painter.rect().contains(centre)) return;
    painter.disc(centre, spotRadius + arrowBorder / 2, theme::ink);
    painter.disc(centre, spotRadius, spot.color);
}

}  // namespace cs
