#pragma once

#include <span>

#include "platform/render/draw_list.h"
#include "platform/render/gl/objects.h"
#include "platform/render/gl/program.h"

namespace cs::gl {

/// Blends a draw list over the screen.
class OverlayPass {
public:
    OverlayPass();

    /// `images` holds each batch's texture, with premultiplied alpha, or 0 for plain colour.
    void draw(const DrawList& list, std::span<const GLuint> images, Size screen);

    /// Every program that it can ask for.
    static std::vector<ProgramVariant> programs();

private:
    Programs programs_;
    Buffer vertices_, indices_;
    VertexArray layout_;
};

}  // namespace cs::gl
