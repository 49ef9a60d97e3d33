#pragma once

#include <optional>

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace cs {

enum class Direction { Right, Down };

struct ImageStyle {
    Color color = colors::white;  ///< Multiplies the sprite, if there is one.
    std::optional<Color> gradientTo;
    Direction gradientDirection = Direction::Down;
    float cornerRadius = 0;  ///< Units; half the shorter side or more makes a pill or a disc.
    Color outline = colors::clear;
    float outlineWidth = 2;
    Color shadow = colors::clear;  ///< A soft shadow or glow round the outside.
    float shadowWidth = 16;
    Sprite sprite;
    bool keepAspect = false;  ///< Fits the sprite into the rectangle instead of stretching it.
    float fillAmount = 1;     ///< The part of the width that is shown, from the left.
};

/// A panel or a picture. It blocks the pointer. Its style's fields can be set directly.
class Image : public Graphic, public ImageStyle {
public:
    explicit Image(const ImageStyle& style = {}) : ImageStyle(style) { blocksPointer = true; }

    void paint(Painter& painter) override;
};

}  // namespace cs
