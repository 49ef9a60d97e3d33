#pragma once

#include "platform/render/mesh.h"

namespace cs {

/// The light and the air of a place.
struct Environment {
    Vec3 towardsSun{0.4f, 0.8f, -0.45f};
    Color sun{0.65f, 0.62f, 0.55f};  ///< Added to the ambient on a surface that faces the sun.
    Color skyAmbient{0.5f, 0.55f, 0.65f};
    Color groundAmbient{0.38f, 0.35f, 0.32f};

    Color zenith = Color::hex(0x3f7fd0);
    Color horizon = Color::hex(0xcfe2f0);  ///< Also the colour of the fog.
    Color sunGlow = Color::hex(0xfff0c8);  ///< The disc and its halo; no alpha, no sun in the sky.
    /// Where the fog begins, as a share of the camera's far clip. It is complete just before the clip.
    float fogStart = 0.3f;

    /// Far scenery and clouds, in their own colours. Drawn behind everything and centred on the camera, so
    /// no draw distance cuts them off.
    Asset<Mesh> backdrop;
};

}  // namespace cs
