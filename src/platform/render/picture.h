#pragma once

#include "platform/render/environment.h"
#include "platform/render/scenery.h"
#include "platform/render/texture.h"
#include "platform/render/view.h"

namespace cs {

/// A still of some models, for the UI.
struct Picture {
    struct Model {
        Asset<Mesh> mesh;
        Pose pose{};
        Vec3 scale{1};
        MaterialOverrides materials{};
        Vec2 blobShadow{};  ///< As on a `MeshRenderer`, round the model's origin.
    };

    View view{};
    Environment environment{};
    std::vector<Model> models{};
    Asset<Scenery> scenery{};
    bool transparent = false;  ///< Leaves out the sky.
};

/// A texture that costs nothing until it is first drawn or prepared (`Renderer::prepare`). Then `compose` is
/// called and its picture rendered, anti-aliased and at the best quality. That happens again only after it
/// has long been out of sight.
inline Asset<Texture> makePicture(Size size, std::function<Picture()> compose) {
    Texture texture;
    texture.bitmap.size = size;
    texture.compose = std::move(compose);
    return makeAsset(std::move(texture));
}

}  // namespace cs
