/*
 * Allocates the GL textures, framebuffers and renderbuffers that the passes draw into, and directs
 * drawing from one to another. Storage gets its size in a constructor and is not resized here, so
 * another size takes a new object. Constructing a target leaves a framebuffer bound, so the next
 * drawing has to bind its own destination first.
 */
#include "platform/render/gl/objects.h"

namespace cs::gl {

namespace {

constexpr int samplesPerPixel = 4;  ///< The most that every ES 3 device offers.

// Attaches to whichever framebuffer is bound, so the caller binds its own first. With 0 samples
// the storage is an ordinary, single-sampled one.
void attach(GLenum attachment, const Renderbuffer& buffer, GLenum format, Size size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

Image makeImage(Size size) {
    Image image;
    glBindTexture(GL_TEXTURE_2D, image);
    // Immutable storage of zero width or height is an error, so an empty size still gets one pixel
    // each way: 0 by 5 becomes 1 by 5.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, std::max(size.x, 1), std::max(size.y, 1));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return image;
}

Image makeImage(const Bitmap& bitmap) {
    Image image = makeImage(bitmap.size);
    // Relies on the new texture having been left bound.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
    return image;
}

void bindImage(GLuint unit, GLuint image, GLenum target) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(target, image);
    // Other code calls glBindTexture without choosing a unit, and counts on unit 0.
    glActiveTexture(GL_TEXTURE0);
}

void Canvas::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void Canvas::copyTo(const Canvas& other, bool upsideDown) const {
    other.bind();
    // Binding GL_FRAMEBUFFER sets both the reading and the drawing side, so the source has to come
    // second or it would be replaced.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // Swapping the target's edges flips the rows: at a height of 90 they run from 90 down to 0.
    // OpenGL ES 3.0 refuses to flip or scale a multisampled source.
    const int bottom = upsideDown ? other.size.y : 0;
    glBlitFramebuffer(0, 0, size.x, size.y, 0, bottom, other.size.x, other.size.y - bottom,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

Target::Target(Size size, Kind kind) : Canvas{size}, image(makeImage(size)) {
    bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image, 0);
    if (kind == Kind::ColorAndDepth) attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, size, 0);
    // Left bound, the texture could be sampled by a draw that also writes to it, which is
    // undefined.
    glBindTexture(GL_TEXTURE_2D, 0);
}

DepthLayers::DepthLayers(int side, int count) : side(side), framebuffers(count) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, image);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_DEPTH_COMPONENT16, side, side, count);
    // Bilinear comparisons soften the edges of shadows.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Shadow samplers need this mode, and in ES 3.0 a depth texture may be filtered linearly only
    // with it.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    for (int layer = 0; layer < count; ++layer) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[layer]);
        glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, image, 0, layer);
    }
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
}

void DepthLayers::bind(int layer) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[layer]);
    glViewport(0, 0, side, side);
}

MultisampleTarget::MultisampleTarget(Size size) : Canvas{size} {
    bind();
    attach(GL_COLOR_ATTACHMENT0, color, GL_RGBA8, size, samplesPerPixel);
    attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, size, samplesPerPixel);
}

void bindScreen(Size size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

void drawScreenTriangle() {
    // The shader reads no attributes, so no vertex array is needed. Culling stays off afterwards.
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace cs::gl
