#pragma once

#include <map>
#include <memory>

#include "platform/core/assets.h"
#include "platform/render/texture.h"
#include "platform/ui/fonts.h"

namespace cs {

/// The one texture that holds every glyph on screen, each at its exact size, and a white spot for shapes.
class GlyphAtlas {
public:
    static constexpr int smallestSide = 512;
    static constexpr int largestSide = 2048;

    struct Glyph {
        Rect pixels;  ///< Relative to the pen.
        Rect uv;
    };

    explicit GlyphAtlas(Fonts& fonts) : fonts_(fonts) {}

    Asset<Texture> texture() const { return texture_; }
    Vec2 whiteUv() const { return Vec2(1) / Vec2(texture_->bitmap.size); }
    /// Empty for a blank, and for one that there is no room for.
    Glyph glyph(const GlyphKey& key);

    void beginFrame();
    /// If a glyph found no room, drops them all, and grows if that has been tried in this frame.
    /// Returns whether it did, so that the frame has to be painted again.
    bool makeRoom();

private:
    void clear(int side);
    std::optional<Size> allocate(Size size);

    Fonts& fonts_;
    std::shared_ptr<Texture> texture_;
    std::map<GlyphKey, Glyph> glyphs_;

    /// A row of glyphs of similar height, filled from the left.
    struct Shelf {
        Size next;
        int height;
    };
    std::vector<Shelf> shelves_;
    bool overflowed_ = false;
    bool clearedInFrame_ = false;
};

}  // namespace cs
