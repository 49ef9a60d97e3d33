#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/core/color.h"

namespace cs {

struct Picture;

/// Pixels in memory, row by row from the top.
struct Bitmap {
    Size size{};
    std::vector<Color32> pixels;

    Bitmap() = default;
    explicit Bitmap(Size size, Color32 fill = colors::clear)
        : size(size), pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

    Color32& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    const Color32& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
};

/// Throws `std::runtime_error` if the file cannot be written.
void savePng(const Bitmap& bitmap, const std::filesystem::path& file);

/// A picture that can be drawn. The renderer uploads it when it first needs it, and again whenever
/// `revision` has changed. Texture coordinates run from (0, 0) at the top left to (1, 1).
struct Texture {
    Bitmap bitmap;
    std::uint32_t revision = 0;
    /// Set by `makePicture`: the bitmap has only a size, and the renderer draws the pixels.
    std::function<Picture()> compose{};
};

}  // namespace cs
