#pragma once

#include <optional>

#include "platform/render/stage.h"
#include "platform/render/view.h"
#include "platform/scene/layers.h"

namespace cs {

/// Looks along its object's forward axis. Of the live cameras, the one of highest priority draws; among
/// equals, the one enabled last.
class Camera : public Staged<Camera> {
public:
    /// Degrees from bottom to top at 16:9. A wider screen sees more at the sides, and a narrower one more
    /// above and below, so whatever is framed at 16:9 stays in the picture.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 300;  ///< What is drawn is kept between 50 m and 10 km, whatever this says.
    LayerMask cullingMask = LayerMask::all();
    int priority = 0;
    bool postProcessing = true;  ///< Whether a `PostProcessVolume` applies to this camera.

    /// What it sees in this frame, on this screen.
    View view() const;
    /// In pixels from the top left corner, possibly off the screen. Nothing for a point behind the camera.
    std::optional<Vec2> worldToScreen(Vec3 point) const;
};

/// The finish given to a picture.
struct Grade {
    float vignette = 0.3f;  ///< How much darker the corners are, from 0 to 1.
    float contrast = 1.06f;
    float saturation = 1.1f;
    float bloom = 0.35f;  ///< How strongly bright things glow, from 0 to 1.
};

/// While one is live, the picture is post-processed. The grades of several add up.
class PostProcessVolume : public Staged<PostProcessVolume> {
public:
    Grade grade;
};

}  // namespace cs
