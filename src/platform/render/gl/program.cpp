/*
 * Assembles shader text, compiles and links it, and caches the resulting programs by source and
 * defines. One text serves both stages, told apart by the macros in the headers. A failure
 * surfaces as an exception from the first use of a variant.
 */
#include "platform/render/gl/program.h"

#include <stdexcept>

#include <fmt/format.h>

namespace cs::gl {

namespace {

// Software rasterisers emulate medium precision, and are slower at it than at high.
constexpr std::string_view vertexHeader = "#version 300 es\n#define VERTEX\n#define varying out\n";
// ES gives fragment shaders no default precision for floats or for array shadow samplers, so it is
// declared here.
constexpr std::string_view fragmentHeader =
    "#version 300 es\n#define FRAGMENT\n#define varying in\n"
    "precision highp float; precision highp sampler2D; precision highp sampler2DArrayShadow;\n";

/// Returns what the compiler had to say.
std::string attachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // A longer log is cut to 1023 characters. Failure is not checked here, since a shader that did
    // not compile makes the link fail.
    char messages[1024] = "";
    glGetShaderInfoLog(shader, sizeof messages, nullptr, messages);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on for as long as the program does.
    return messages;
}

}  // namespace

ProgramText::ProgramText(std::string_view common, std::string_view source, std::string_view defines) {
    // The defines go first so that the common part can test them too, but after the header, as
    // #version has to lead.
    const std::string body = fmt::format("{}{}{}", defines, common, source);
    vertex = std::string(vertexHeader).append(body);
    fragment = std::string(fragmentHeader).append(body);
}

Program::Program(const ProgramText& text) : name_(glCreateProgram()) {
    std::string messages = attachShader(name_, GL_VERTEX_SHADER, text.vertex);
    messages += attachShader(name_, GL_FRAGMENT_SHADER, text.fragment);
    glLinkProgram(name_);

    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked) return;
    // A constructor that throws never reaches its destructor, so the name is released by hand.
    glDeleteProgram(name_);
    throw std::runtime_error("the graphics driver refused a shader: " + messages);
}

const Program& Programs::use(std::string_view source, const std::string& defines) {
    const std::pair<const void*, std::string> key(source.data(), defines);
    auto found = compiled_.find(key);
    // If building throws, nothing is stored and the next use tries again. References stay valid as
    // the map grows.
    if (found == compiled_.end())
        found = compiled_.try_emplace(key, ProgramText(common_, source, defines)).first;
    found->second.use();
    return found->second;
}

}  // namespace cs::gl
