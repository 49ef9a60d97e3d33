#pragma once

#include "platform/ui/image.h"
#include "platform/ui/text_style.h"

/// The one look of every screen. Lengths are canvas units: the screen is at least 1280 by 720 of them.
namespace cs::theme {

// Colours.
inline constexpr Color ink = Color::hex(0xf5f7fb);
inline constexpr Color muted = Color::hex(0xa9b2c4);
inline constexpr Color night = Color::hex(0x0b0e16);
inline constexpr Color dimmed = night.withAlpha(0.6f);  ///< Over whatever has to step back.
inline constexpr Color hairline = colors::white.withAlpha(0.13f);
inline constexpr Color accent = Color::hex(0xff5a2e);
inline constexpr Color accentLight = Color::hex(0xff8a3a);
inline constexpr Color accentDeep = Color::hex(0xf2381f);
inline constexpr Color money = Color::hex(0x62e394);  ///< Also whatever went well.
inline constexpr Color gold = Color::hex(0xffc94a);
inline constexpr Color fuel = Color::hex(0x4cc3ff);

// Room between and round things.
inline constexpr float hairGap = 2;  ///< Between lines that belong together.
inline constexpr float tightGap = 8;
inline constexpr float gap = 16;
inline constexpr float wideGap = 24;
inline constexpr float margin = 32;  ///< From the screen's edges.

// Sizes.
inline constexpr float leastTouchSize = 66;  ///< See `Widget::touchSize`.
inline constexpr float largeTouchSize = 92;
inline constexpr float icon = 28;
inline constexpr float largeIcon = 40;
inline constexpr float badgeSize = 60;
inline constexpr float menuWidth = 380;
inline constexpr float dialogWidth = 600;
inline constexpr float sheetWidth = 820;
inline constexpr float panelRadius = 20;
inline constexpr float controlRadius = 14;

// Letters.
inline constexpr TextStyle display{.font = Font::Bold, .size = 60, .color = ink, .italic = true};
inline constexpr TextStyle title{
    .font = Font::Bold, .size = 38, .color = ink, .align = anchor::left, .italic = true};
inline constexpr TextStyle heading{.font = Font::Bold, .size = 26, .color = ink, .align = anchor::left};
inline constexpr TextStyle strong{.font = Font::Bold, .size = 20, .color = ink, .align = anchor::left};
inline constexpr TextStyle body{.size = 20, .color = muted, .align = anchor::left, .wrap = true};
inline constexpr TextStyle small{
    .font = Font::Bold, .size = 16, .color = muted, .align = anchor::left, .wrap = true};
inline constexpr TextStyle caption{
    .font = Font::Bold, .size = 16, .color = muted, .align = anchor::left, .letterSpacing = 0.08f};
inline constexpr TextStyle smallCaption{
    .font = Font::Bold, .size = 14, .color = muted, .align = anchor::left, .letterSpacing = 0.06f};
inline constexpr TextStyle tagline{.font = Font::Bold,
                                   .size = 24,
                                   .color = ink,
                                   .align = anchor::left,
                                   .italic = true,
                                   .letterSpacing = 0.14f};

/// An icon has to be a little larger than the letters beside it to match them.
constexpr float iconFor(const TextStyle& letters) {
    return letters.size * 1.15f;
}

// Where things come in from.
inline constexpr Vec2 fromLeft{-60, 0};
inline constexpr Vec2 fromRight{60, 0};
inline constexpr Vec2 fromBelow{0, 40};

// Surfaces.
inline const ImageStyle panel{.color = Color::hex(0x10141f, 0.92f),
                              .cornerRadius = panelRadius,
                              .outline = hairline,
                              .outlineWidth = 1};
/// A part of a panel that stands out from it.
inline const ImageStyle inset{.color = colors::white.withAlpha(0.06f), .cornerRadius = controlRadius};
/// Something to press.
inline const ImageStyle raised{.color = Color::hex(0x2a3042, 0.97f),
                               .gradientTo = Color::hex(0x1a1f2d, 0.97f),
                               .cornerRadius = controlRadius,
                               .outline = hairline,
                               .outlineWidth = 1};
/// Over the one of several that is chosen.
inline const ImageStyle marked{
    .color = accent.withAlpha(0.14f), .cornerRadius = controlRadius, .outline = accent, .outlineWidth = 3};
/// The thing to press.
inline const ImageStyle hot{.color = accentLight,
                            .gradientTo = accentDeep,
                            .gradientDirection = Direction::Right,
                            .cornerRadius = controlRadius,
                            .shadow = accent.withAlpha(0.3f)};

}  // namespace cs::theme
