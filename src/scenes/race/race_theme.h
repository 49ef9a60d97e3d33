#pragma once

#include "scenes/kit/theme.h"

/// What the theme adds for widgets that stand over a bright, moving road.
namespace cs::theme {

inline constexpr float hudMargin = 24;

inline const ImageStyle glass{
    .color = night.withAlpha(0.76f), .cornerRadius = controlRadius, .outline = hairline, .outlineWidth = 1};

inline constexpr Color rival = Color::hex(0x4cc3ff);
/// The lights of a police car, and a hunter's mark on the minimap.
inline constexpr Color policeRed = Color::hex(0xff3b4a);
inline constexpr Color policeBlue = Color::hex(0x3d8bff);
inline constexpr ColorGradient fire{gold, accentDeep};

/// A number that is read at a glance.
constexpr TextStyle digits(float size) {
    return {.font = Font::Bold, .size = size, .color = ink, .italic = true, .lineHeight = 1};
}

/// Huge words with nothing behind them.
constexpr TextStyle shout(float size, ColorGradient gradient) {
    TextStyle style = digits(size);
    style.shadow = night.withAlpha(0.4f);
    style.outline = night;
    style.gradient = gradient;
    return style;
}

}  // namespace cs::theme
