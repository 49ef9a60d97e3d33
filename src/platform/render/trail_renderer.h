#pragma once

#include <deque>

#include "platform/render/sprite.h"
#include "platform/render/stage.h"

namespace cs {

/// Leaves a level ribbon along its object's path: a skid mark, if the object is kept on the ground.
class TrailRenderer : public Staged<TrailRenderer> {
public:
    float width = 0.25f;  ///< Metres.
    Color color = Color::hex(0x0c0c0e, 0.55f);
    float lifetime = 10;  ///< Seconds until a piece has faded away.
    bool emitting = true;

    /// Adds the ribbon as it is now.
    void addTo(Sprites& sprites) const;

private:
    struct Point {
        Vec3 position;
        double time;
        bool joined;  ///< To the point before it.
    };

    void onLateUpdate() override;
    void onDisable() override;

    std::deque<Point> points_;
    bool drawing_ = false;  ///< The last point is the tip of a stroke, and moves with the object.
};

}  // namespace cs
