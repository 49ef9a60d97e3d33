#pragma once

#include "platform/render/gl/overlay_pass.h"
#include "platform/render/gl/post_pass.h"
#include "platform/render/gl/world_pass.h"

namespace cs::gl {

/// Everything that the renderer keeps in the current OpenGL context, and the order of a frame's passes.
class Device {
public:
    Device();

    /// With no shot, the overlay is drawn on a dark screen.
    void draw(const std::optional<Shot>& shot, const DrawList& overlay, Size screen);
    Bitmap capture() const;
    /// Makes the copy of `texture` that a later frame will draw, before a frame begins.
    void prepare(const Asset<Texture>& texture) { imageOf(texture); }
    const FrameStatistics& statistics() const { return statistics_; }

    /// Whether the processor does the drawing, for want of a graphics card.
    bool isSoftware() const { return software_; }

private:
    struct TextureCopy {
        Image image;
        std::uint32_t revision;
    };

    GLuint imageOf(const Asset<Texture>& texture);
    Image render(const Picture& picture, Size size);

    bool software_;
    Size screen_{};
    FrameStatistics statistics_;
    Residents<Texture, TextureCopy> textures_;
    WorldPass world_{statistics_};
    PostPass post_;
    OverlayPass overlay_;
};

}  // namespace cs::gl
