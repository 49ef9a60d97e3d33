#pragma once

#include <map>
#include <string>
#include <string_view>

#include <GLES3/gl3.h>

#include "platform/core/color.h"

namespace cs::gl {

/// What the driver is given for the two stages of a program.
struct ProgramText {
    /// `source` is compiled twice, with VERTEX and then FRAGMENT defined, after `defines` and `common`.
    ProgramText(std::string_view common, std::string_view source, std::string_view defines = {});

    std::string vertex, fragment;
};

/// One of the programs that a pass can ask for, with a name for a reader. Every one is checked ahead of time
/// against the rules of OpenGL ES 3.0, which some drivers hold to more strictly than others.
struct ProgramVariant {
    std::string name;
    ProgramText text;
};

/// A linked pair of shaders.
class Program {
public:
    /// Throws `std::runtime_error` with the driver's message.
    explicit Program(const ProgramText& text);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    void use() const { glUseProgram(name_); }

    // These set a uniform of the program, which has to be in use.
    void set(const char* uniform, int value) const { glUniform1i(locate(uniform), value); }
    void set(const char* uniform, Vec2 value) const { glUniform2fv(locate(uniform), 1, &value.x); }
    void set(const char* uniform, Vec4 value) const { glUniform4fv(locate(uniform), 1, &value.x); }

    void set(const char* uniform, Color value) const {
        set(uniform, Vec4(value.r, value.g, value.b, value.a));
    }

private:
    GLint locate(const char* uniform) const { return glGetUniformLocation(name_, uniform); }

    GLuint name_;
};

/// A family of programs. Each is compiled when it is first used, so only what a scene needs is paid for.
class Programs {
public:
    /// `common` comes before every source.
    explicit Programs(std::string_view common = {}) : common_(common) {}

    /// `source` has to be a constant: it is known again by its address.
    const Program& use(std::string_view source, const std::string& defines = {});

private:
    std::string_view common_;
    std::map<std::pair<const void*, std::string>, Program> compiled_;
};

}  // namespace cs::gl
