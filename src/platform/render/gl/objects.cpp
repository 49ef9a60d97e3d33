#include "platform/render/gl/objects.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace cs::gl {

namespace {

// Software rasterisers emulate medium precision, and are slower at it than at high.
constexpr std::string_view vertexHeader = "#version 300 es\n#define VERTEX\n#define varying out\n";
constexpr std::string_view fragmentHeader =
    "#version 300 es\n#define FRAGMENT\n#define varying in\n"
    "precision highp float; precision highp sampler2D; precision highp sampler2DShadow;\n";

/// Returns what the compiler had to say.
std::string attachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    char messages[1024] = "";
    glGetShaderInfoLog(shader, sizeof messages, nullptr, messages);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on for as long as the program does.
    return messages;
}

}  // namespace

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

void bindScreen(Size size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

Program::Program(std::string_view source, std::string_view preamble) : name_(glCreateProgram()) {
    const auto after = [&](std::string_view header) {
        return fmt::format("{}{}{}", header, preamble, source);
    };
    std::string messages = attachShader(name_, GL_VERTEX_SHADER, after(vertexHeader));
    messages += attachShader(name_, GL_FRAGMENT_SHADER, after(fragmentHeader));
    glLinkProgram(name_);

    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked) return;
    glDeleteProgram(name_);
    throw std::runtime_error("the graphics driver refused a shader: " + messages);
}

void drawScreenTriangle() {
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace cs::gl
