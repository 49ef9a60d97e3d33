#pragma once

#include <optional>
#include <string>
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

        /// Turned by whole `step`s of degrees so that `points` are as large as they can be in `room`, and
        /// centred in it.
        static Projection fitting(const std::vector<Vec3>& points, const Rect& room, int step);
    };

    /// Sets `project_`, and paints what lies under the markers.
    virtual void paintGround(Painter& painter) = 0;

    Projection project_;

private:
    void paintMarker(Painter& painter, const Marker& marker) const;
    void paintSpot(Painter& painter, const Marker& spot) const;
};

/// A race's whole road, turned so that it is as large as it can be, with a flag at the finish if it has one.
class CourseMinimap : public Minimap {
public:
    /// All in the world's frame.
    CourseMinimap(std::vector<Vec3> road, Vec3 start, std::optional<Vec3> finish)
        : road_(std::move(road)), start_(start), finish_(finish) {}

private:
    void paintGround(Painter& painter) override;
    void fitTo(const Rect& room);

    std::vector<Vec3> road_;
    Vec3 start_;
    std::optional<Vec3> finish_;

    Rect room_;  ///< What the projection and the line were fitted to.
    std::vector<Vec2> line_;
};

/// A walled yard from above, its floor and the walls round it, turned so that it is as large as it can be.
class YardMinimap : public Minimap {
public:
    /// The foot of each wall, in the world's frame, from one end of the yard to the other; both have as many
    /// points.
    YardMinimap(std::vector<Vec3> leftWall, std::vector<Vec3> rightWall)
        : left_(std::move(leftWall)), right_(std::move(rightWall)) {}

private:
    void paintGround(Painter& painter) override;

    std::vector<Vec3> left_, right_;
    Rect room_;
    std::vector<Vec2> outline_;  ///< Round the walls, closed.
};

/// Keeps the minimap's markers after the player's own to the active root objects of that tag, in `color`, or
/// flashing between it and `flash` where that is given.
class CarRadar : public Component {
public:
    CarRadar(Ref<Minimap> minimap, std::string_view tag, Color color, std::optional<Color> flash = {})
        : minimap_(minimap), tag_(tag), color_(color), flash_(flash) {}

private:
    void onStart() override;
    void look();

    Ref<Minimap> minimap_;
    std::string tag_;
    Color color_;
    std::optional<Color> flash_;
    bool flashing_ = false;
};

}  // namespace cs
