/*
 * Paints the ground of a minimap that scrolls and turns with its first marker: lakes, then yards,
 * then roads on top. `paintGround` first sets `project_` from the marker's pose. All that is
 * painted after it, `paintRoad` included, goes through that projection, and what lies out of sight
 * is skipped.
 */
#include "scenes/world/world_minimap.h"

#include "platform/ui/painter.h"
#include "scenes/kit/theme.h"

namespace cs {
namespace {

// 100 m take up 36 units.
constexpr float unitsPerMetre = 0.36f;
constexpr float margin = 5;
constexpr std::size_t pointStride = 3;
constexpr Color yardColor = Color::hex(0x596074);
constexpr Color waterColor = Color::hex(0x2a6c9c);

}  // namespace

void WorldMinimap::paintGround(Painter& whole) {
    if (markers.empty() || !markers[0].object) return;
    const Pose centre = markers[0].object->drawnPose();
    project_ = {yawOf(centre.forward()), unitsPerMetre};
    // The projection has no offset yet, so this finds where the marker would fall and shifts it to
    // the middle. It must come after the line above, which starts the projection afresh.
    project_.offset = whole.rect().centre() - project_(centre.position);

    Painter painter = whole.clipped(Insets(margin).inside(whole.rect()));
    // Half the diagonal, in metres, which reaches the corners at any turn: 72 by 54 units give 45
    // units, or 125 m.
    const float sight = glm::length(painter.size()) / 2 / unitsPerMetre;
    for (const Relief::Mound& lake : world_->relief.lakes) {
        if (glm::distance(lake.centre, onPlan(centre.position)) < sight + lake.radius)
            painter.disc(project_(atHeight(lake.centre, 0)), lake.radius * unitsPerMetre, waterColor);
    }
    for (const Yard& yard : world_->paving.yards) {
        if (yard.clearance(onPlan(centre.position)) > sight) continue;
        std::vector<Vec2> outline = yard.outline();
        for (Vec2& point : outline) point = project_(atHeight(point, 0));
        // Drops corners that fall within 0.1 unit, about 0.28 m, of the one kept before them.
        outline.erase(std::unique(outline.begin(), outline.end(),
                                  [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 0.1f; }),
                      outline.end());
        painter.polygon(outline, yardColor);
    }
    for (const WorldRoad& road : world_->paving.roads) paintRoad(painter, road);
}

void WorldMinimap::paintRoad(Painter& painter, const WorldRoad& road) const {
    // A negative inset widens the rectangle, here by two strides of points, so that a road is cut
    // off outside the visible part and not at its edge.
    const Rect inSight = Insets(-2.0f * pointStride * road.spacing * unitsPerMetre).inside(painter.rect());
    std::vector<Vec2> line;
    const auto flush = [&] {
        if (line.size() > 1) painter.polyline(line, road.width * unitsPerMetre, theme::muted);
        line.clear();
    };
    const std::size_t last = road.centreLine.size() - 1;
    // Runs up to one stride past the end so that the last point is always drawn: with 11 points,
    // `i` goes 0, 3, 6, 9, 12, and 12 is brought back to 10.
    for (std::size_t i = 0; i < last + pointStride; i += pointStride) {
        const Vec2 point = project_(road.centreLine[std::min(i, last)]);
        // A point out of sight ends the line, so a road that leaves and comes back is drawn in
        // pieces, with no stroke across the gap.
        inSight.contains(point) ? line.push_back(point) : flush();
    }
    flush();
}

}  // namespace cs
