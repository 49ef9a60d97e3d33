#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/text_style.h"

namespace cs {

class Resources;

/// One picture of one character.
struct GlyphKey {
    char32_t code;
    Font font;
    bool italic;
    int pixelSize;
    int thirds;   ///< Of a pixel, by which it is shifted to the right.
    int outline;  ///< Pixels by which it is thickened all round.

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the defaulted comparison's 0 for a pointer
    auto operator<=>(const GlyphKey&) const = default;
};

struct GlyphBitmap {
    Size size{};
    Size offset{};  ///< From the pen to the top left corner.
    std::vector<std::uint8_t> coverage;
};

/// The typefaces, each opened when it is first needed. Measures are in ems, and the same at every size.
class Fonts {
public:
    static constexpr float capHeight = 0.65f;

    explicit Fonts(const Resources& resources);
    ~Fonts();

    float advance(Font font, char32_t code);
    float kerning(Font font, char32_t left, char32_t right);
    GlyphBitmap render(const GlyphKey& key);

private:
    struct Library;

    Library& library();

    const Resources& resources_;
    std::unique_ptr<Library> library_;
};

}  // namespace cs
