#pragma once

#include <optional>

#include "platform/core/color.h"
#include "platform/ui/rect_transform.h"

namespace cs {

/// Both show the icon font's code points as icons, so "\ue5cd" is a cross, alone or among words.
enum class Font { Regular, Bold };

/// Colours that multiply a text from the top of each line to its foot.
struct ColorGradient {
    Color top;
    Color bottom;

    bool operator==(const ColorGradient&) const = default;
};

struct TextStyle {
    Font font = Font::Regular;
    float size = 24;  ///< Units to the em.
    Color color = colors::white;
    Vec2 align = anchor::centre;
    bool wrap = false;
    /// Smaller letters rather than overflowing the rectangle.
    bool shrinkToFit = true;
    bool italic = false;
    float letterSpacing = 0;  ///< Ems.
    float lineHeight = 1.2f;  ///< Ems.
    Color shadow = colors::clear;
    Color outline = colors::clear;
    std::optional<ColorGradient> gradient;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace cs
