#pragma once

#include <algorithm>
#include <map>
#include <string>

#include "platform/core/assets.h"
#include "platform/render/texture.h"

namespace cs {

/// A picture for the UI: a texture or a part of one.
struct Sprite {
    Asset<Texture> texture;
    Rect uv{{0, 0}, {1, 1}};
    // With no texture, these name a picture in an atlas that is asked for when it is first needed.
    std::string atlasTag;
    std::string name;

    Vec2 pixelSize() const { return texture ? Vec2(texture->bitmap.size) * uv.size() : Vec2(0); }
    bool operator==(const Sprite&) const = default;
};

/// The part of a picture of `pictureSize` that fills a frame of `frameSize`, cropped about the middle rather
/// than stretched.
inline Rect croppedToFill(Vec2 frameSize, Vec2 pictureSize) {
    const Vec2 zoom = frameSize / pictureSize;
    const Vec2 shown = zoom / std::max(zoom.x, zoom.y);
    return {Vec2(0.5f) - shown / 2.0f, Vec2(0.5f) + shown / 2.0f};
}

struct SpriteAtlas {
    std::string tag;
    std::map<std::string, Sprite> sprites;
};

}  // namespace cs
