#include "platform/render/gl/device.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace cs::gl {

namespace {

constexpr Color emptyScreen = Color::hex(0x0b0d12);

/// Filtering straight alpha would bleed the colour of invisible pixels into the edges.
Bitmap premultiplied(Bitmap bitmap) {
    for (Color32& pixel : bitmap.pixels) {
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
        }
    }
    return bitmap;
}

bool driverIsSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* known) { return name.find(known) != std::string_view::npos; });
}

/// A software rasteriser allocates and frees megabytes in every frame. If the heap hands them back to the
/// system each time, faulting them in again can take longer than the drawing.
void keepHeapBetweenFrames() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
    mallopt(M_MMAP_THRESHOLD, 2 << 20);
#endif
}

}  // namespace

Device::Device() : software_(driverIsSoftware()) {
    if (software_) keepHeapBetweenFrames();
}

void Device::draw(const std::optional<Shot>& shot, const DrawList& overlay, Size screen) {
    screen_ = screen;
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // Pictures have targets of their own, so they are rendered before the screen is begun.
    std::vector<GLuint> images;
    for (const DrawList::Batch& batch : overlay.batches) images.push_back(imageOf(batch.texture));

    statistics_ = {};
    if (shot) {
        world_.draw(*shot, post_.begin(*shot));
        post_.finish(*shot);
    } else {
        bindScreen(screen);
        glClearColor(emptyScreen.r, emptyScreen.g, emptyScreen.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    overlay_.draw(overlay, images, screen);

    world_.endFrame();
    textures_.endFrame();
    statistics_.residentTextures = textures_.size();
}

Bitmap Device::capture() const {
    Bitmap frame(screen_);
    glReadPixels(0, 0, screen_.x, screen_.y, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
    // OpenGL's rows run from the bottom.
    for (int top = 0, bottom = screen_.y - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&frame.at(0, top), &frame.at(0, top + 1), &frame.at(0, bottom));
    }
    return frame;
}

GLuint Device::imageOf(const Asset<Texture>& texture) {
    if (!texture) return 0;
    const auto make = [&] {
        return TextureCopy{texture->compose ? render(texture->compose(), texture->bitmap.size)
                                            : makeImage(premultiplied(texture->bitmap)),
                           texture->revision};
    };
    TextureCopy& copy = textures_.get(texture, make);
    if (copy.revision != texture->revision) copy = make();
    return copy.image;
}

Image Device::render(const Picture& picture, Size size) {
    const Target large(size * 2, Target::Kind::ColorAndDepth);
    world_.draw(shotOf(picture, large.size), &large);

    // Halving it averages four samples into each pixel, and turns it so that its first row is the top one.
    Target result(size, Target::Kind::Color);
    large.copyTo(result, true);
    return std::move(result.image);
}

}  // namespace cs::gl
