/*
 * Draws a gift box with a lid, a ribbon and a bow on a clear background, working out each pixel on
 * its own. Every shape is a function that is negative inside and positive outside, in units where
 * the picture spans -1 to 1. Multiplying by `scale` turns that into pixels for cover, and over
 * lays the colour on what is already there. The layers go from back to front, so their order is
 * what hides one behind another.
 */
#include "content/garage/winter_box.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace cs {

namespace {

constexpr Color bodyTop = Color::hex(0x47b8f5);
constexpr Color bodyBottom = Color::hex(0x1d5fb8);
constexpr Color lidTop = Color::hex(0x8fdcff);
constexpr Color lidBottom = Color::hex(0x3d9fe6);
constexpr Color ribbon = Color::hex(0xf5f7fb);
constexpr Color ribbonShade = Color::hex(0xbcd3ea);
constexpr Color frost = Color::hex(0xe8f6ff);

/// Anti-aliased coverage by a shape whose signed distance, in pixels, is `distance`.
float cover(float distance) {
    // The edge is one pixel wide: 0 gives a half, -0.5 or less gives 1, and 0.5 or more gives 0.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

Color over(Color under, Color top, float amount) {
    if (amount <= 0) return under;
    // A clear pixel still has a colour, which must not be blended into the edge of the first shape
    // over it.
    if (under.a == 0) return top.withAlpha(top.a * amount);
    return blend(under, top, amount * top.a).withAlpha(std::max(under.a, amount * top.a));
}

/// Signed distance from a rounded box with that centre, half size and corner radius.
float roundedBox(float x, float y, float cx, float cy, float halfWidth, float halfHeight, float radius) {
    const float qx = std::abs(x - cx) - halfWidth + radius;
    const float qy = std::abs(y - cy) - halfHeight + radius;
    // The first term measures outside the box, round its corners, and the second inside. At the
    // centre of the body it is -0.36 - 0.06 = -0.42, half the height.
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

/// Roughly the signed distance from an ellipse, in units of its smaller radius.
float ellipse(float x, float y, float cx, float cy, float rx, float ry) {
    // Too small along the longer radius, so a flat ellipse gets softer ends than its top and
    // bottom.
    return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1) * std::min(rx, ry);
}

/// A six-armed flake of frost, as a distance.
float flake(float x, float y, float cx, float cy, float radius) {
    const float dx = x - cx, dy = y - cy;
    const float length = std::hypot(dx, dy);
    if (length > radius) return length - radius;
    constexpr float arm = 3.14159265f / 3;
    // Folds the plane into sectors of 60 degrees. The added full turn keeps the angle positive, as
    // fmod would keep a minus sign.
    const float angle = std::fmod(std::atan2(dy, dx) + 2 * arm * 3, arm);
    const float off = std::min(angle, arm - angle);
    // Distance to the line of the nearest arm, less half the arm's thickness, so a radius of 0.1
    // has arms 0.016 thick.
    return length * std::sin(off) - radius * 0.08f;
}

}  // namespace

Bitmap winterBoxPicture(int size) {
    Bitmap picture({size, size});
    const float scale = size / 2.0f;  // Pixels in a unit.
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            // In units from the centre, +y down.
            const float x = (px + 0.5f) / scale - 1;
            const float y = (py + 0.5f) / scale - 1;
            Color pixel = colors::clear;

            // Halving the scale spreads the shadow's edge over twice as many pixels.
            pixel = over(pixel, Color::hex(0x000000, 0.35f),
                         cover(ellipse(x, y, 0, 0.86f, 0.66f, 0.07f) * scale / 2));

            const float body = roundedBox(x, y, 0, 0.4f, 0.54f, 0.42f, 0.06f);
            // 0 at the body's top, y = -0.02, and 1 at its bottom, y = 0.82. The ribbon's shading
            // uses it too, and stays at 0 over most of the lid.
            const float depth = std::clamp((y + 0.02f) / 0.84f, 0.0f, 1.0f);
            pixel = over(pixel, blend(bodyTop, bodyBottom, depth), cover(body * scale));
            if (body < 0) {
                // Centre and radius of each flake.
                for (const auto [fx, fy, fr] :
                     {std::array{-0.34f, 0.22f, 0.09f}, std::array{0.33f, 0.58f, 0.11f},
                      std::array{0.36f, 0.16f, 0.06f}, std::array{-0.3f, 0.64f, 0.06f}})
                    pixel = over(pixel, frost, 0.55f * cover(flake(x, y, fx, fy, fr) * scale));
            }

            // Wider than the body by 0.08 on each side, and overlapping its top by 0.02 so that no
            // seam shows.
            const float lid = roundedBox(x, y, 0, -0.12f, 0.62f, 0.12f, 0.06f);
            const float lidDepth = std::clamp((y + 0.24f) / 0.24f, 0.0f, 1.0f);
            pixel = over(pixel, blend(lidTop, lidBottom, lidDepth), cover(lid * scale));
            // The shadow that the lid casts on the box.
            if (body < 0 && lid > 0 && y < 0.07f) pixel = over(pixel, Color::hex(0x0b2a55), 0.45f);

            // The smaller distance joins lid and body, and the larger one cuts that to a band 0.18
            // wide. It comes after the lid's shadow and so isn't darkened by it.
            const float strap = std::max(std::abs(x) - 0.09f, std::min(lid, body));
            pixel = over(pixel, blend(ribbon, ribbonShade, depth * 0.6f), cover(strap * scale));

            // The bow: two loops and a knot.
            for (const float side : {-1.0f, 1.0f}) {
                const float outer = ellipse(x, y, side * 0.2f, -0.36f, 0.2f, 0.12f);
                const float inner = ellipse(x, y, side * 0.2f, -0.36f, 0.1f, 0.05f);
                // Cuts the inner ellipse out of the outer, so the background shows through the
                // loop.
                const float loop = std::max(outer, -inner);
                pixel = over(pixel, blend(ribbon, ribbonShade, std::abs(x) * 1.5f), cover(loop * scale));
            }
            // Covers the point at x = 0 where the loops touch, and reaches just onto the lid.
            pixel = over(pixel, ribbon, cover(ellipse(x, y, 0, -0.3f, 0.08f, 0.07f) * scale));
            picture.at(px, py) = pixel;
        }
    }
    return picture;
}

}  // namespace cs
