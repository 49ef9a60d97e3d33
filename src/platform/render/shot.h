#pragma once

#include <optional>

#include "platform/render/camera.h"
#include "platform/render/picture.h"
#include "platform/render/quality.h"
#include "platform/render/shadow_cascades.h"
#include "platform/render/sprite.h"

namespace cs {

/// Everything that goes into one image of the world, gathered from the stage or from a picture.
struct Shot {
    struct Model {
        Asset<Mesh> mesh;
        Mat4 transform;
        MaterialOverrides materials;
        bool castsShadow = true;
    };

    Size size;
    View view;
    Quality quality;
    Environment environment{};
    bool sky = true;
    double time = 0;  ///< Seconds, for what moves by itself.
    std::optional<ShadowCascades> shadows{};
    std::optional<Grade> grade{};

    std::vector<Model> models{};
    std::vector<Asset<Scenery>> scenery{};
    Sprites groundSprites{};  ///< Marks and blob shadows: under any see-through surface.
    Sprites airSprites{};     ///< Particles, from back to front.

    Mat4 worldToClip() const { return view.worldToClip(aspectOf(size)); }
};

Shot shotOf(const Stage& stage, const Camera& camera, const Quality& quality);
Shot shotOf(const Picture& picture, Size size);

}  // namespace cs
