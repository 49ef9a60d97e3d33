/*
 * Reduces shapes to paths of points in the widget's own units, then to triangles in a shared draw
 * list. A shape chooses its batch with `use`, and `sweep` lays contours along the path whose
 * falling alpha makes the edge smooth; `fill` also closes the inside. Only `vertex` converts to
 * pixels and applies the shade, so the steps before it work in units and unshaded colours. `use`
 * has to come before the first triangle, because `triangle` counts its indices on the last batch.
 */
#include "platform/ui/painter.h"

#include <glm/geometric.hpp>
#include <glm/mat2x2.hpp>

#include "platform/ui/glyph_atlas.h"

namespace cs {

namespace {

constexpr float largeArea = 16000;  ///< Pixels from which a batch of its own costs less than sampling white.
constexpr float curveTolerance = 0.25f;  ///< Pixels by which a chord may cut a curve.
constexpr float longestMitre = 3;        ///< Times the offset.

// A gradient is skipped only if both of its ends are transparent.
bool invisible(const Brush& brush) {
    return brush.from.a <= 0 && brush.to.a <= 0;
}

/// The unit vector to the left of the way from `from` to `to`: outwards, on a clockwise path.
Vec2 normalOf(Vec2 from, Vec2 to) {
    // Points that nearly coincide have no direction. They give a zero vector instead of a division
    // by zero, and `mitre` relies on that.
    const float length = glm::distance(from, to);
    return length > 1e-3f ? Vec2(to.y - from.y, from.x - to.x) / length : Vec2(0);
}

/// How far a path's corner moves for both of its sides to move out by 1.
Vec2 mitre(Vec2 before, Vec2 after) {
    // At the end of an open path one side is missing and its normal is zero, so the sum is simply
    // the other side's normal.
    if (before == Vec2(0) || after == Vec2(0)) return before + after;
    const Vec2 middle = (before + after) / 2.0f;
    // For a right angle with normals (0, -1) and (1, 0), the middle is (0.5, -0.5) and its square
    // 0.5, which gives (1, -1). The lower limit of 1/9 keeps a sharp corner from shooting out
    // further than 3.
    return middle / std::max(glm::dot(middle, middle), 1 / (longestMitre * longestMitre));
}

// Sums the cross products of neighbouring corners, which is twice the signed area. With y down, a
// positive sum means clockwise on the screen: (0, 0), (1, 0), (1, 1) gives 1.
bool clockwise(std::span<const Vec2> path) {
    float area = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec2 a = path[i], b = path[(i + 1) % path.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area > 0;
}

}  // namespace

Vec2 onCircle(Vec2 centre, float radius, float angle) {
    return centre + radius * Vec2(std::sin(radians(angle)), -std::cos(radians(angle)));
}

Color Brush::at(Vec2 point) const {
    const Vec2 span = end - start;
    // Projects the point onto the gradient's line. From (0, 0) to (0, 10), the point (3, 4) lies
    // at 40 out of 100; comparing with the squared length saves a root.
    return blend(from, to, fraction(0, glm::dot(span, span), glm::dot(point - start, span)));
}

Color Shade::applied(Color color) const {
    const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    const Color faded = blend(Color{grey, grey, grey}, color, saturation);
    // Fading to grey comes first, then the move towards white or black. Alpha is taken from the
    // original colour, so the blends can't change it.
    return blend(faded, light > 0 ? colors::white : colors::black, std::abs(light))
        .withAlpha(color.a * opacity);
}

Vec2 Surface::pointAt(Vec2 pixel) const {
    const glm::mat2 linear(toPixels[0], toPixels[1]);
    // A widget scaled to nothing has no inverse. The point (-1, -1) lies outside its rectangle, so
    // `covers` finds nothing there.
    return glm::determinant(linear) == 0 ? Vec2(-1) : glm::inverse(linear) * (pixel - toPixels[2]);
}

Rect Surface::pixelBounds(const Rect& part) const {
    const Vec2 centre = pixelAt(part.centre());
    // Adding the absolute axes gives the upright box round a turned rectangle: 10 by 4 units,
    // turned by 90 degrees at one pixel a unit, becomes 4 by 10.
    const Vec2 half = (glm::abs(toPixels[0]) * part.size().x + glm::abs(toPixels[1]) * part.size().y) / 2.0f;
    return {centre - half, centre + half};
}

// Keeps references to the list, fonts and atlas, which must outlive it, but its own copy of the
// surface. The limit keeps `pixel_` finite when the widget is scaled to nothing.
Painter::Painter(DrawList& list, Fonts& fonts, GlyphAtlas& atlas, float pixelsPerUnit, const Surface& surface)
    : list_(list),
      fonts_(fonts),
      atlas_(atlas),
      pixelsPerUnit_(pixelsPerUnit),
      surface_(surface),
      pixel_(1 / std::max(glm::length(surface.toPixels[0]), 1e-3f)) {}

Painter Painter::clipped(const Rect& part) const {
    Painter inner = *this;
    // Clips are upright pixel rectangles, so on a turned widget the bounds of `part` count. The
    // intersection can only narrow what was already allowed.
    inner.surface_.clip = surface_.clip.intersection(surface_.pixelBounds(part));
    return inner;
}

void Painter::fillRect(const Rect& rect, const Brush& brush, float radius) {
    if (invisible(brush)) return;
    // Measured in pixels at the widget's scale: 200 by 100 is 20000 and gets a batch without a
    // texture, 100 by 100 stays with the atlas.
    const Vec2 pixels = rect.size() / pixel_;
    use(pixels.x * pixels.y > largeArea ? nullptr : atlas_.texture());
    fill(roundedPath(snapped(rect), radius), brush);
}

void Painter::strokeRect(const Rect& rect, const Brush& brush, float width, float radius) {
    if (invisible(brush)) return;
    // Rounds to whole pixels, but at least one, so that a thin border doesn't vanish. The path
    // then runs half a width inside the edge, with the radius reduced as much, which keeps the
    // outer corner at the radius asked for.
    const float whole = std::max(1.0f, std::round(width / pixel_)) * pixel_;
    polyline(roundedPath(Insets(whole / 2).inside(snapped(rect)), radius - whole / 2), whole, brush, true);
}

void Painter::shadow(const Rect& rect, Color color, float width, float radius) {
    if (invisible(color)) return;
    // With a width of 20, alpha is 1 at the edge, 0.5 at 5 units out, 0.13 at 12 and 0 at 20. The
    // first contour, a pixel inside, smooths the inner edge.
    const Contour falloff[] = {
        {-pixel_, 0}, {0, 1}, {width * 0.25f, 0.5f}, {width * 0.6f, 0.13f}, {width, 0}};
    use(atlas_.texture());
    sweep(roundedPath(snapped(rect), radius), true, falloff, color);
}

void Painter::glow(const Rect& rect, Color color) {
    constexpr int spokes = 24, rings = 5;
    if (invisible(color)) return;
    use(atlas_.texture());
    const std::uint32_t first = nextVertex();
    for (int spoke = 0; spoke < spokes; ++spoke) {
        const Vec2 reach = onCircle({}, 0.5f, 360.0f * spoke / spokes) * rect.size();
        // Each spoke owns `rings` vertices in a row, so the neighbour's can be named before they
        // exist. The modulo joins the last spoke to the first.
        const std::uint32_t here = nextVertex(), next = first + (spoke + 1) % spokes * rings;
        for (int ring = 0; ring < rings; ++ring) {
            const float out = ring / (rings - 1.0f);
            vertex(rect.centre() + reach * out, color.withAlpha(color.a * (1 - smoothstep(0, 1, out))));
            if (ring > 0) quad(here + ring - 1, here + ring, next + ring, next + ring - 1);
        }
    }
}

void Painter::disc(Vec2 centre, float radius, const Brush& brush) {
    if (invisible(brush)) return;
    use(atlas_.texture());
    // A square whose corner radius is half its side is a circle.
    fill(roundedPath({centre - radius, centre + radius}, radius), brush);
}

void Painter::arc(Vec2 centre, float radius, float fromAngle, float toAngle, float width,
                  const Brush& brush) {
    const int segments = segmentsFor(radius, std::abs(toAngle - fromAngle));
    std::vector<Vec2> points;
    // Includes both ends, hence one point more than segments. `segmentsFor` returns at least 1, so
    // the division is sound.
    for (int i = 0; i <= segments; ++i) {
        points.push_back(
            onCircle(centre, radius, blend(fromAngle, toAngle, static_cast<float>(i) / segments)));
    }
    polyline(points, width, brush);
}

void Painter::polyline(std::span<const Vec2> points, float width, const Brush& brush, bool closed) {
    if (invisible(brush)) return;
    const float core = std::max(0.0f, width - pixel_) / 2;
    const float alpha = clamp01(width / pixel_);
    const Contour section[] = {{-core - pixel_, 0}, {-core, alpha}, {core, alpha}, {core + pixel_, 0}};
    const Contour hairline[] = {{-pixel_, 0}, {0, alpha}, {pixel_, 0}};
    use(atlas_.texture());
    sweep(points, closed, core > 0 ? std::span<const Contour>(section) : hairline, brush);
}

void Painter::polygon(std::span<const Vec2> corners, const Brush& brush) {
    if (invisible(brush)) return;
    std::vector path(corners.begin(), corners.end());
    // `fill` needs a clockwise path for its normals to point outwards. The first corner stays in
    // place, because for a dart `fill` cuts from corner 0 to corner 2, from the tip to the notch.
    if (!clockwise(path)) std::reverse(path.begin() + !path.empty(), path.end());
    use(atlas_.texture());
    fill(path, brush);
}

void Painter::picture(const Rect& rect, const Sprite& sprite, const Brush& tint, float radius) {
    if (!sprite.texture) return;
    // The path and the mapping share the snapped rectangle, so the sprite's edges meet those of
    // the shape.
    const Mapping mapping{sprite, snapped(rect)};
    use(sprite.texture);
    fill(roundedPath(mapping.rect, radius), tint, &mapping);
}

std::vector<Vec2> Painter::roundedPath(Rect rect, float radius) const {
    // An empty path makes `sweep` and `fill` add nothing.
    if (rect.empty()) return {};
    radius = std::clamp(radius, 0.0f, std::min(rect.size().x, rect.size().y) / 2);
    // A radius below a pixel counts as a square corner, with one point each.
    const int segments = radius < pixel_ ? 0 : segmentsFor(radius, 90);
    const Rect inner = segments > 0 ? Insets(radius).inside(rect) : rect;
    // Clockwise from the top right, to match the angles below: corner 0 turns from straight up to
    // the right.
    const Vec2 centres[] = {{inner.max.x, inner.min.y}, inner.max, {inner.min.x, inner.max.y}, inner.min};
    if (segments == 0) return {std::begin(centres), std::end(centres)};

    std::vector<Vec2> path;
    for (int corner = 0; corner < 4; ++corner) {
        // Where no straight side follows, the next corner begins with this one's last point.
        const bool sideFollows = glm::distance(centres[corner], centres[(corner + 1) % 4]) > pixel_ / 2;
        // The extra step adds the arc's last point. In a full circle it would coincide with the
        // next arc's first point, and the zero normals between them would spoil the mitres.
        for (int i = 0; i < segments + sideFollows; ++i) {
            path.push_back(
                onCircle(centres[corner], radius, 90 * (corner + static_cast<float>(i) / segments)));
        }
    }
    return path;
}

bool Painter::onPixelGrid() const {
    return surface_.toPixels[0] == Vec2(pixelsPerUnit_, 0) && surface_.toPixels[1] == Vec2(0, pixelsPerUnit_);
}

Vec2 Painter::snapped(Vec2 point) const {
    // Rounds on the screen and converts back: at 2 pixels a unit and no offset, 3.3 becomes 6.6,
    // then 7, then 3.5.
    return onPixelGrid() ? (glm::round(surface_.pixelAt(point)) - surface_.toPixels[2]) * pixel_ : point;
}

int Painter::segmentsFor(float radius, float angle) const {
    // A chord over an angle t cuts about r * t * t / 8 off the circle, solved here for t. A radius
    // of 50 pixels allows 0.2 radians or 11.5 degrees, so a quarter circle takes 8 segments.
    const float step = degrees(std::sqrt(8 * curveTolerance / std::max(radius / pixel_, 1.0f)));
    return std::clamp(roundToInt(std::ceil(angle / step)), 1, 256);
}

void Painter::fill(std::span<const Vec2> path, const Brush& brush, const Mapping* mapping) {
    const std::uint32_t count = path.size();
    const Contour edge[] = {{-pixel_ / 2, 1}, {pixel_ / 2, 0}};
    // With two contours a point, the opaque inner vertices are the even ones counted from `first`.
    const std::uint32_t first = sweep(path, true, edge, brush, mapping);

    // Cutting off every other corner, again and again, leaves a few large triangles and small ones along the
    // edge. A fan's long slivers take several times longer to rasterise.
    const auto inner = [&](std::uint32_t i) { return i < count ? first + 2 * i : first; };
    // Five points give (0, 1, 2) and (2, 3, 4), then (0, 2, 4). An index past the end stands for
    // point 0, which closes the round. Fewer than three points give no triangle.
    for (std::uint32_t stride = 1; 2 * stride < count; stride *= 2) {
        for (std::uint32_t i = 0; i + stride < count; i += 2 * stride) {
            triangle(inner(i), inner(i + stride), inner(i + 2 * stride));
        }
    }
}

std::uint32_t Painter::sweep(std::span<const Vec2> path, bool closed, std::span<const Contour> contours,
                             const Brush& brush, const Mapping* mapping) {
    const std::uint32_t first = nextVertex();
    const std::size_t count = path.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The end of an open path is its own neighbour. That yields the zero normal that `mitre`
        // expects, and below it stops the last point from being joined to anything.
        const std::size_t before = i > 0 ? i - 1 : closed ? count - 1 : i;
        const std::size_t after = i + 1 < count ? i + 1 : closed ? 0 : i;
        const Vec2 outwards = mitre(normalOf(path[before], path[i]), normalOf(path[i], path[after]));
        const Color color = brush.at(path[i]);

        // Vertices lie point by point, contour by contour, so the next point's are known before
        // they are added, and on a closed path the last point leads back to `first`.
        const std::uint32_t here = nextVertex(), next = first + after * contours.size();
        for (std::uint32_t c = 0; c < contours.size(); ++c) {
            vertex(path[i] + outwards * contours[c].offset, color.withAlpha(color.a * contours[c].alpha),
                   mapping);
            if (c > 0 && after != i) quad(here + c - 1, here + c, next + c, next + c - 1);
        }
    }
    return first;
}

void Painter::use(const Asset<Texture>& texture) {
    std::vector<DrawList::Batch>& batches = list_.batches;
    // A shape that added no triangles leaves an empty batch behind. Dropping it first lets the one
    // before it be continued.
    if (!batches.empty() && batches.back().indexCount == 0) batches.pop_back();
    if (!batches.empty() && batches.back().texture == texture && batches.back().clip == surface_.clip) return;
    // The batch starts at the current end of the indices, so triangles must be added in the order
    // of their batches.
    batches.push_back({texture, surface_.clip, static_cast<std::uint32_t>(list_.indices.size())});
}

void Painter::vertex(Vec2 point, Color color, const Mapping* mapping) {
    // Plain shapes sample the atlas's white spot, which lets them share a batch with text.
    Vec2 uv = atlas_.whiteUv();
    if (mapping) {
        const Rect& part = mapping->sprite.uv;
        uv = part.min + part.size() * (point - mapping->rect.min) / mapping->rect.size();
    }
    list_.vertices.push_back({surface_.pixelAt(point), uv, surface_.shade.applied(color)});
}

void Painter::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    list_.indices.insert(list_.indices.end(), {a, b, c});
    // Needs a batch to exist, and it must be the one that `use` chose for this shape.
    list_.batches.back().indexCount += 3;
}

void Painter::quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // The corners go round the outline, and the cut runs from `a` to `c`.
    triangle(a, b, c);
    triangle(a, c, d);
}

}  // namespace cs
