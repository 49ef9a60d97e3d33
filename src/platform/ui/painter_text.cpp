/*
 * Draws a paragraph as one textured quad a letter, from glyphs in the atlas. The layers go into
 * the list from back to front: shadow, outline, then the letters. `letters` picks the glyph size
 * from the canvas's scale, places the pen on the pixel grid where it can, and lets `vertex` apply
 * the widget's own transform.
 */
#include "platform/ui/glyph_atlas.h"
#include "platform/ui/painter.h"

namespace cs {

namespace {

constexpr float shadowDrop = 0.06f;        ///< Ems.
constexpr float outlineThickness = 0.05f;  ///< Ems.
constexpr int largestGlyph = 320;          ///< Pixels to the em; larger letters are enlarged from that.
constexpr int largestSubpixelGlyph = 28;   ///< Up to here, whole-pixel spacing would look uneven.

}  // namespace

void Painter::text(const Rect& rect, std::string text, const TextStyle& style) {
    this->text(rect, Paragraph(fonts_, std::move(text), style));
}

void Painter::text(const Rect& rect, const Paragraph& paragraph) {
    const Paragraph::Setting setting = paragraph.setIn(rect);
    const TextStyle& style = paragraph.style();
    const float thickness = style.outline.a > 0 ? outlineThickness : 0;
    use(atlas_.texture());
    // The shadow takes the outline's thickness too, so that it matches the outlined shape.
    if (style.shadow.a > 0) letters(setting, style, {style.shadow, shadowDrop, thickness});
    if (style.outline.a > 0) letters(setting, style, {style.outline, 0, thickness});
    letters(setting, style, {});
}

void Painter::letters(const Paragraph::Setting& setting, const TextStyle& style, const TextLayer& layer) {
    // Glyphs follow the canvas's scale only: a label that pulses would otherwise fill the atlas.
    const int wanted = roundToInt(setting.size * pixelsPerUnit_);
    // Also keeps the division below from meeting a zero.
    if (wanted < 1) return;
    const int pixelSize = std::min(wanted, largestGlyph);
    // Units to a glyph pixel. At 2 pixels a unit, letters of 640 pixels use the glyph of 320, and
    // each of its pixels covers 1 unit.
    const float texel = static_cast<float>(wanted) / pixelSize / pixelsPerUnit_;
    const int outline = roundToInt(std::ceil(layer.thickness * pixelSize));
    const bool subpixel = onPixelGrid() && pixelSize <= largestSubpixelGlyph;
    const ColorGradient tint = style.gradient.value_or(ColorGradient{});
    // Tests only the pen, so the clip is widened by twice the letter size to keep letters that
    // reach in from outside.
    const Rect visible = Insets(-setting.size / pixel_ * 2).inside(surface_.clip);

    for (const auto& [letter, exactPen] : setting.letters) {
        if (!visible.contains(surface_.pixelAt(exactPen))) continue;
        // Moving back by a third before rounding leaves 0, 1 or 2 thirds to the right of the pen:
        // with a texel of 1, 10.4 gives 10 and 1, 10.8 gives 10 and 2, 10.9 gives 11 and 0.
        Vec2 pen = snapped(exactPen - Vec2(subpixel ? texel / 3 : 0, 0));
        const int thirds = subpixel ? std::clamp(roundToInt((exactPen.x - pen.x) / texel * 3), 0, 2) : 0;
        // Added after snapping and in whole glyph pixels, so a dropped shadow stays as sharp as
        // its letter.
        pen.y += std::ceil(layer.drop * pixelSize) * texel;
        const Font font = letter->bold ? Font::Bold : Font::Regular;
        const GlyphAtlas::Glyph glyph =
            atlas_.glyph({letter->code, font, letter->italic, pixelSize, thirds, outline});
        if (glyph.pixels.empty()) continue;

        // A letter with its own colour still fades with the style's alpha, and the layers below it
        // take that alpha over.
        const Color ink =
            letter->color ? *letter->color * colors::white.withAlpha(style.color.a) : style.color;
        const Brush brush = layer.color ? Brush(*layer.color * colors::white.withAlpha(ink.a))
                                        : Brush(ink * tint.top, ink * tint.bottom,
                                                pen - Vec2(0, Fonts::capHeight * setting.size), pen);
        const std::uint32_t first = nextVertex();
        for (const Vec2 corner :
             {anchor::topLeft, anchor::topRight, anchor::bottomRight, anchor::bottomLeft}) {
            const Vec2 point = pen + (glyph.pixels.min + glyph.pixels.size() * corner) * texel;
            vertex(point, brush.at(point));
            // `vertex` has just stored the white spot's position; the glyph's must replace it
            // before another vertex follows.
            list_.vertices.back().uv = glyph.uv.min + glyph.uv.size() * corner;
        }
        quad(first, first + 1, first + 2, first + 3);
    }
}

}  // namespace cs
