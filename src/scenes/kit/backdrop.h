#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/painter.h"

namespace cs {

/// Covers the screen to its very edges, which on the widest screens lie outside the canvas.
/// Its object has to fill the canvas.
class Backdrop : public Graphic {
public:
    explicit Backdrop(Color color, Asset<Texture> picture = {}) : color(color), picture(std::move(picture)) {}

    Color color;             ///< Lies over the picture.
    Asset<Texture> picture;  ///< Optional. Cropped to the screen's shape.

    void paint(Painter& painter) override;
};

}  // namespace cs
