/*
 * Writes a bitmap as a PNG file and turns a failed write into an exception.
 */
#include "platform/render/texture.h"

#include <stdexcept>

#include <stb_image_write.h>

namespace cs {

void savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    constexpr int channels = 4;
    // The stride of 0 means rows without padding.
    if (!stbi_write_png(file.c_str(), bitmap.size.x, bitmap.size.y, channels, bitmap.pixels.data(), 0)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace cs
