#include "platform/render/gl/objects.h"

namespace cs::gl {

Image makeImage(Size size, GLenum format) {
    Image image;
    glBindTexture(GL_TEXTURE_2D, image);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, std::max(size.x, 1), std::max(size.y, 1));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return image;
}

Image makeImage(const Bitmap& bitmap) {
    Image image = makeImage(bitmap.size);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
    return image;
}

void bindImage(GLuint unit, GLuint image) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, image);
    glActiveTexture(GL_TEXTURE0);
}

Target::Target(Size size, Kind kind)
    : size(size), image(makeImage(size, kind == Kind::ShadowMap ? GL_DEPTH_COMPONENT16 : GL_RGBA8)) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER,
                           kind == Kind::ShadowMap ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0,
                           GL_TEXTURE_2D, image, 0);
    if (kind == Kind::ShadowMap) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    } else if (kind == Kind::ColorAndDepth) {
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

void Target::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

const Target& resized(std::optional<Target>& slot, Size size, Target::Kind kind) {
    if (!slot || slot->size != size) slot.emplace(size, kind);
    return *slot;
}

void bindScreen(Size size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

void drawScreenTriangle() {
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace cs::gl
