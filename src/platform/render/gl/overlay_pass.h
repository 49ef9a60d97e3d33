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
    /// The program for `image`, or for plain colour if it is 0, in use with the image bound.
    void use(GLuint image, Size screen);
    /// Some drivers finish building a program only when it first draws, which can take longer than a frame.
    /// Both draw a triangle of no area in the first frame, so that the first panel to come in over a screen
    /// that had none costs no more than any other.
    void prime(Size screen);

    Programs programs_;
    Buffer vertices_, indices_;
    VertexArray layout_;
    bool primed_ = false;
};

}  // namespace cs::gl
