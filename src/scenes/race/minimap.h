#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/ui/graphic.h"

namespace cs {

/// The whole road from above, turned so that it is as large as it can be, with an arrow for each car.
class Minimap : public Graphic {
public:
    struct Marker {
        Ref<Object> object;  ///< Left out while it is switched off, and once it is gone.
        Color color;
    };

    /// All in the world's frame.
    Minimap(std::vector<Vec3> road, Vec3 start, Vec3 finish)
        : road_(std::move(road)), start_(start), finish_(finish) {}

    List<Marker> markers;  ///< The first is drawn on top.

    void paint(Painter& painter) override;

private:
    /// How the world lies on the map.
    struct Projection {
        float upHeading = 0;  ///< The compass heading, in degrees, that points up.
        float unitsPerMetre = 0;
        Vec2 offset{};

        Vec2 operator()(Vec3 point) const;
    };

    void fitTo(const Rect& room);
    void paintMarker(Painter& painter, const Marker& marker) const;

    std::vector<Vec3> road_;
    Vec3 start_, finish_;

    Rect room_;  ///< What the next two were fitted to.
    Projection project_;
    std::vector<Vec2> line_;
};

}  // namespace cs
