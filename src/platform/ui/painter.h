#pragma once

#include <span>
#include <string>

#include <glm/mat3x2.hpp>

#include "platform/render/draw_list.h"
#include "platform/ui/paragraph.h"
#include "platform/ui/sprite.h"

namespace cs {

class Fonts;
class GlyphAtlas;

/// What a shape is filled with: a colour, or a gradient between two points that span the shape.
struct Brush {
    Color from;
    Color to;
    Vec2 start{};
    Vec2 end{};

    Brush(Color color) : from(color), to(color) {}
    Brush(Color from, Color to, Vec2 start, Vec2 end) : from(from), to(to), start(start), end(end) {}

    Color at(Vec2 point) const;
};

/// How a widget's state changes every colour in and below it.
struct Shade {
    float opacity = 1;
    float light = 0;  ///< Towards white above 0, towards black below.
    float saturation = 1;

    Color applied(Color color) const;
    Shade operator*(const Shade& o) const {
        return {opacity * o.opacity, light + o.light, saturation * o.saturation};
    }
};

/// A widget's rectangle as it appears on the screen.
struct Surface {
    Vec2 size{};              ///< Units.
    glm::mat3x2 toPixels{1};  ///< From units, counted from its top left corner.
    Rect clip;                ///< Pixels.
    Shade shade;

    Vec2 pixelAt(Vec2 point) const { return toPixels * Vec3(point, 1); }
    Vec2 pointAt(Vec2 pixel) const;
    /// The pixels round a part of it, unclipped.
    Rect pixelBounds(const Rect& part) const;
    Rect pixelBounds() const { return pixelBounds({{}, size}); }
    bool covers(Vec2 pixel) const { return clip.contains(pixel) && Rect{{}, size}.contains(pointAt(pixel)); }
};

/// Draws smooth-edged shapes and text for one widget, in units from its top left corner.
/// Angles are in degrees, clockwise from straight up.
class Painter {
public:
    Painter(DrawList& list, Fonts& fonts, GlyphAtlas& atlas, float pixelsPerUnit, const Surface& surface);

    Vec2 size() const { return surface_.size; }
    Rect rect() const { return {{}, surface_.size}; }
    /// A painter that leaves everything outside `part` alone.
    Painter clipped(const Rect& part) const;

    void fillRect(const Rect& rect, const Brush& brush, float radius = 0);
    /// A border along the inside of the edge.
    void strokeRect(const Rect& rect, const Brush& brush, float width, float radius = 0);
    /// Fades from `color` at the edge to nothing `width` outside it. The inside stays free.
    void shadow(const Rect& rect, Color color, float width, float radius = 0);
    /// Fades from `color` at the centre to nothing at the ellipse that fits `rect`.
    void glow(const Rect& rect, Color color);
    void disc(Vec2 centre, float radius, const Brush& brush);
    void arc(Vec2 centre, float radius, float fromAngle, float toAngle, float width, const Brush& brush);
    void polyline(std::span<const Vec2> points, float width, const Brush& brush, bool closed = false);
    /// A convex shape, or a dart that begins with its tip.
    void polygon(std::span<const Vec2> corners, const Brush& brush);
    void picture(const Rect& rect, const Sprite& sprite, const Brush& tint = colors::white, float radius = 0);

    void text(const Rect& rect, std::string text, const TextStyle& style);
    void text(const Rect& rect, const Paragraph& paragraph);

private:
    /// One of the parallel lines that a shape is built from: how far outside its path, and how opaque.
    struct Contour {
        float offset;
        float alpha;
    };
    /// A texture, and where its sprite lies.
    struct Mapping {
        const Sprite& sprite;
        Rect rect;
    };
    /// One layer of a text: its shadow, its outline or, with no colour of its own, its letters.
    struct TextLayer {
        std::optional<Color> color;
        float drop = 0;       ///< Ems.
        float thickness = 0;  ///< Ems.
    };

    std::vector<Vec2> roundedPath(Rect rect, float radius) const;
    /// Neither scaled nor turned, so that edges can be laid on whole pixels.
    bool onPixelGrid() const;
    Vec2 snapped(Vec2 point) const;
    Rect snapped(const Rect& rect) const { return {snapped(rect.min), snapped(rect.max)}; }
    int segmentsFor(float radius, float angle) const;
    /// Adds to the current batch.
    void fill(std::span<const Vec2> path, const Brush& brush, const Mapping* mapping = nullptr);
    /// Joins the contours along `path` with triangles. Returns the first vertex; each point has one a
    /// contour.
    std::uint32_t sweep(std::span<const Vec2> path, bool closed, std::span<const Contour> contours,
                        const Brush& brush, const Mapping* mapping = nullptr);
    void letters(const Paragraph::Setting& setting, const TextStyle& style, const TextLayer& layer);

    void use(const Asset<Texture>& texture);
    std::uint32_t nextVertex() const { return static_cast<std::uint32_t>(list_.vertices.size()); }
    void vertex(Vec2 point, Color color, const Mapping* mapping = nullptr);
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    DrawList& list_;
    Fonts& fonts_;
    GlyphAtlas& atlas_;
    float pixelsPerUnit_;  ///< The canvas's, whatever the widget's own scale.
    Surface surface_;
    float pixel_;  ///< Units to a pixel, at the widget's own scale.
};

/// The point `radius` away from `centre`, `angle` degrees clockwise from straight up.
Vec2 onCircle(Vec2 centre, float radius, float angle);

}  // namespace cs
