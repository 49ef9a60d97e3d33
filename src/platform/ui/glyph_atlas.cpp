#include "platform/ui/glyph_atlas.h"

namespace cs {

namespace {

constexpr int gutter = 1;     ///< Pixels between glyphs, so that filtering does not mix them.
constexpr int shelfStep = 8;  ///< Shelves are multiples of this many pixels high.
constexpr int whiteSide = 2;

}  // namespace

GlyphAtlas::Glyph GlyphAtlas::glyph(const GlyphKey& key) {
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
    if (overflowed_) return {};

    const GlyphBitmap source = fonts_.render(key);
    if (source.coverage.empty()) return glyphs_[key];
    const std::optional<Size> corner = allocate(source.size);
    overflowed_ = !corner;
    if (overflowed_) return {};

    Bitmap& bitmap = texture_->bitmap;
    auto coverage = source.coverage.begin();
    for (int y = 0; y < source.size.y; ++y) {
        for (int x = 0; x < source.size.x; ++x) bitmap.at(corner->x + x, corner->y + y).a = *coverage++;
    }
    ++texture_->revision;
    const Vec2 side = bitmap.size;
    return glyphs_[key] = {{source.offset, source.offset + source.size},
                           {Vec2(*corner) / side, Vec2(*corner + source.size) / side}};
}

void GlyphAtlas::beginFrame() {
    if (!texture_) clear(smallestSide);
    clearedInFrame_ = false;
}

bool GlyphAtlas::makeRoom() {
    if (!overflowed_) return false;
    const int side = texture_->bitmap.size.x * (std::exchange(clearedInFrame_, true) ? 2 : 1);
    if (side > largestSide) return false;
    clear(side);
    return true;
}

void GlyphAtlas::clear(int side) {
    texture_ = std::make_shared<Texture>(Texture{Bitmap(Size(side), colors::white.withAlpha(0))});
    for (int i = 0; i < whiteSide * whiteSide; ++i) texture_->bitmap.at(i % whiteSide, i / whiteSide).a = 255;
    glyphs_.clear();
    shelves_ = {{{whiteSide + gutter, 0}, shelfStep}};
    overflowed_ = false;
}

std::optional<Size> GlyphAtlas::allocate(Size size) {
    const int side = texture_->bitmap.size.x;
    const int width = size.x + gutter;
    const int height = (size.y + gutter + shelfStep - 1) / shelfStep * shelfStep;
    auto shelf = std::ranges::find_if(
        shelves_, [&](const Shelf& each) { return each.height == height && each.next.x + width <= side; });
    if (shelf == shelves_.end()) {
        const int top = shelves_.back().next.y + shelves_.back().height;
        if (top + height > side || width > side) return std::nullopt;
        shelf = shelves_.insert(shelf, {{0, top}, height});
    }
    return std::exchange(shelf->next, shelf->next + Size(width, 0));
}

}  // namespace cs
