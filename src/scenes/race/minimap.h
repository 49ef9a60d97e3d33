#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/ui/graphic.h"

namespace cs {

/// The roads from above, with an arrow for each car. One that is off the map is shown at its edge.
class Minimap : public Graphic {
public:
    struct Marker {
        Ref<Object> object;  ///< Left out while it is switched off, and once it is gone.
        Color color;
    };

    List<Marker> markers;  ///< The first is drawn on top.
    List<Marker> spots;    ///< Places, drawn as rings under the markers while they are in sight.

    void paint(Painter& painter) override;

protected:
    /// How the world lies on the map.
    struct Projection {
        float upHeading = 0;  ///< The compass heading, in degrees, that points up.
        float unitsPerMetre = 0;
        Vec2 offset{};

        Vec2 operator()(Vec3 point) const;
    };

    /// Sets `project_`, and paints what lies under the markers.
    virtual void paintGround(Painter& painter) = 0;

    Projection project_;

private:
    void paintMarker(Painter& painter, const Marker& marker) const;
    void paintSpot(Painter& painter, const Marker& spot) const;
};

/// A race's whole road, turned so that it is as large as it can be.
class CourseMinimap : public Minimap {
public:
    /// All in the world's frame.
    CourseMinimap(std::vector<Vec3> road, Vec3 start, Vec3 finish)
        : road_(std::move(road)), start_(start), finish_(finish) {}

private:
    void paintGround(Painter& painter) override;
    void fitTo(const Rect& room);

    std::vector<Vec3> road_;
    Vec3 start_, finish_;

    Rect room_;  ///< What the projection and the line were fitted to.
    std::vector<Vec2> line_;
};

}  // namespace cs
