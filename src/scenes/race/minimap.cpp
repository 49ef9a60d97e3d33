/*
 * Paints the map of a race's road or yard, and keeps the car markers on it up to date. Each paint
 * runs the subclass's ground step first, which refits the shared projection if the room for the
 * map has changed; the spots and then the markers go through that same projection. The fit tries a
 * range of headings and keeps the one that gives the largest scale. Apart from painting, a timed
 * component rewrites the marker list after its first entry, and the next paint shows the result.
 */
#include "scenes/race/minimap.h"

#include <glm/geometric.hpp>

#include "platform/scene/scene.h"
#include "platform/ui/painter.h"
#include "scenes/kit/theme.h"

namespace cs {

namespace {

// Leaves room for a whole arrow, 9 + 3.5 = 12.5 from its middle, round a car at the very edge of
// the fitted road.
constexpr float margin = 18;
constexpr float roadWidth = 5;
constexpr float shortestStretch = 3;  ///< Units. Closer points add triangles, but no detail.
constexpr int headingStep = 10;       ///< Degrees between the turns that are tried.
constexpr float startRadius = 5;
constexpr float flagSquare = 4;
constexpr float arrowLength = 9;  ///< From its middle to its tip.
constexpr float arrowBorder = 3.5f;
constexpr float spotRadius = 6;
constexpr float wallWidth = 3;
constexpr float radarPeriod = 0.25f;  ///< Seconds between looks for new cars, and between flashes.

void paintChequeredFlag(Painter& painter, Vec2 centre) {
    constexpr int squares = 3;
    const Rect flag = Insets(-flagSquare * squares / 2).inside({centre, centre});
    painter.fillRect(Insets(-1).inside(flag), theme::ink);
    // Even cells alone make the chequers, which works because the row length is odd: 0, 2, 4, 6
    // and 8 are the corners and the middle. Cell 6, for example, is column 0 of row 2.
    for (int i = 0; i < squares * squares; i += 2) {
        const Vec2 corner = flag.min + Vec2(i % squares, i / squares) * flagSquare;
        painter.fillRect({corner, corner + flagSquare}, theme::night);
    }
}

// Four corners: the tip, a wing, the notch in the tail and the other wing. With a length of 9 the
// wings end about 6.9 behind `centre` and the notch only 4.5, which gives the swept-back tail.
void paintArrow(Painter& painter, Vec2 centre, float heading, float length, Color color) {
    constexpr float wingAngle = 140;
    const Vec2 corners[] = {onCircle(centre, length, heading), onCircle(centre, length, heading + wingAngle),
                            onCircle(centre, -length / 2, heading),
                            onCircle(centre, length, heading - wingAngle)};
    painter.polygon(corners, color);
}

}  // namespace

Vec2 Minimap::Projection::operator()(Vec3 point) const {
    // Turning the world back by `upHeading` brings that heading onto +z, and negating z then makes
    // it point up the map.
    const Vec3 turned = euler(0, -upHeading, 0) * point;
    return Vec2(turned.x, -turned.z) * unitsPerMetre + offset;
}

Minimap::Projection Minimap::Projection::fitting(const std::vector<Vec3>& points, const Rect& room,
                                                 int step) {
    Projection best;
    // Half a turn covers every case, as a further 180 degrees gives a box of the same size. A step
    // of 90 tries just -90 and 0.
    for (int heading = -90; heading < 90; heading += step) {
        const Projection turn{static_cast<float>(heading), 1};
        Bounds bounds;
        for (const Vec3 point : points) bounds.include({turn(point), 0});
        // An extent under a metre counts as one, so a dead straight road doesn't divide by zero.
        // The smaller scale is the one that fits both ways: a box of 400 by 100 in a room of 200
        // by 100 gives 0.5 and 1, so 0.5.
        const Vec2 scales = room.size() / glm::max(Vec2(bounds.size()), Vec2(1));
        const float scale = std::min(scales.x, scales.y);
        // The scale to beat starts at 0, and on a tie the heading tried first stays.
        if (scale > best.unitsPerMetre)
            best = {turn.upHeading, scale, room.centre() - Vec2(bounds.centre()) * scale};
    }
    return best;
}

void Minimap::paint(Painter& painter) {
    // Has to come first: it sets the projection that the spots and markers are placed with.
    paintGround(painter);
    for (const Marker& spot : spots) paintSpot(painter, spot);
    for (int i = markers.count() - 1; i >= 0; --i) paintMarker(painter, markers[i]);
}

void CourseMinimap::paintGround(Painter& painter) {
    const Rect room = Insets(margin).inside(painter.rect());
    // Stores the new room and compares the old one in a single step, so the fit is redone when the
    // frame changes size, not at each paint.
    if (std::exchange(room_, room) != room) fitTo(room);

    painter.polyline(line_, roadWidth, theme::muted);
    painter.disc(project_(start_), startRadius, theme::money);
    if (finish_) paintChequeredFlag(painter, project_(*finish_));
}

void CourseMinimap::fitTo(const Rect& room) {
    project_ = Projection::fitting(road_, room, headingStep);
    line_.clear();
    for (const Vec3 point : road_) {
        const Vec2 next = project_(point);
        // Measured from the last point kept, not from the previous point, so short steps add up.
        // Points at 0, 2, 4, 5 and 7 along a straight line leave 0, 4 and 7.
        if (line_.empty() || glm::distance(line_.back(), next) >= shortestStretch) line_.push_back(next);
    }
}

void YardMinimap::paintGround(Painter& painter) {
    const Rect room = Insets(margin).inside(painter.rect());
    if (std::exchange(room_, room) != room) {
        std::vector<Vec3> walls = left_;
        // The right wall is added backwards, so that the points run round the yard in one loop.
        walls.insert(walls.end(), right_.rbegin(), right_.rend());
        // Square to the frame, as a stadium is drawn.
        project_ = Projection::fitting(walls, room, 90);
        outline_.clear();
        for (const Vec3 point : walls) outline_.push_back(project_(point));
    }
    // In strips from end to end, so that a yard that bends is filled as well as a straight one.
    const std::size_t count = left_.size();
    // Point `i` of the right wall is at `2 * count - 1 - i`. With three points a side, the first
    // strip joins 0 and 1 on the left to 4 and 5 on the right. Walls of fewer than two points give
    // no strip.
    for (std::size_t i = 1; i < count; ++i) {
        const Vec2 strip[] = {outline_[i - 1], outline_[i], outline_[2 * count - 1 - i],
                              outline_[2 * count - i]};
        painter.polygon(strip, theme::muted.withAlpha(0.5f));
    }
    painter.polyline(outline_, wallWidth, theme::ink, true);
}

void CarRadar::onStart() {
    every("look", 0, radarPeriod, [this] { look(); });
}

void CarRadar::look() {
    if (!minimap_) return;
    // Without a flash colour this stays false, so `*flash_` is read only where there is one.
    flashing_ = flash_ && !flashing_;
    // Keeps the player's own marker, and drops the rest to be gathered afresh.
    minimap_->markers.resize(1);
    // Every car of the kind is a root, and there are far fewer roots than objects.
    for (Object* car : scene().roots()) {
        if (car->tag == tag_ && car->active())
            minimap_->markers.push_back({*car, flashing_ ? *flash_ : color_});
    }
}

void Minimap::paintMarker(Painter& painter, const Marker& marker) const {
    if (!marker.object || !marker.object->active()) return;
    const Pose pose = marker.object->drawnPose();
    const Rect bounds = Insets(arrowLength).inside(painter.rect());
    // A car beyond the map is held at the edge, far enough in for its arrow's tip to stay inside.
    const Vec2 centre = glm::clamp(project_(pose.position), bounds.min, bounds.max);
    // Relative to the map's own turn: a car heading 90 on a map with 30 at the top points to 60.
    const float heading = yawOf(pose.forward()) - project_.upHeading;
    paintArrow(painter, centre, heading, arrowLength + arrowBorder, theme::ink);
    paintArrow(painter, centre, heading, arrowLength, marker.color);
}

void Minimap::paintSpot(Painter& painter, const Marker& spot) const {
    if (!spot.object || !spot.object->active()) return;
    const Vec2 centre = project_(spot.object->drawnPose().position);
    // Unlike a car, a place out of sight is left out instead of being held at the edge.
    if (!painter.rect().contains(centre)) return;
    painter.disc(centre, spotRadius + arrowBorder / 2, theme::ink);
    painter.disc(centre, spotRadius, spot.color);
}

}  // namespace cs
