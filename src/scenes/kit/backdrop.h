#pragma once

#include "platform/core/assets.h"
#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace cs {

/// Covers its rectangle with a colour, over a picture if it has one.
class Backdrop : public Graphic {
public:
    explicit Backdrop(Color color, Asset<Texture> picture = {}) : color(color), picture(std::move(picture)) {}

    Color color;
    Asset<Texture> picture;  ///< Cropped, never stretched.

    void paint(Painter& painter) override;
};

}  // namespace cs
