#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/render/texture.h"

/// The renderer's OpenGL ES 3.0 side. Nothing outside the renderer includes it.
namespace cs::gl {

/// Owns the name of an OpenGL object.
template <auto generate, auto release>
class Handle {
public:
    Handle() { generate(1, &name_); }
    Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~Handle() { release(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using Image = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

/// Binds `buffer` and replaces what it holds.
template <class T>
void fill(GLenum target, const Buffer& buffer, const std::vector<T>& items, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

/// OpenGL takes an offset into a buffer in the shape of a pointer.
inline const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): it is how GL asks
}

/// Feeds a shader's input from the bound buffer of `Vertex`, with the `Field` that is `offset` bytes in.
template <class Vertex, class Field>
void feed(GLuint location, std::size_t offset) {
    constexpr bool color = std::is_same_v<Field, Color32>;
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(bugprone-sizeof-expression): a Field may be a single float
    glVertexAttribPointer(location, color ? 4 : sizeof(Field) / sizeof(float),
                          color ? GL_UNSIGNED_BYTE : GL_FLOAT, color, sizeof(Vertex), bufferOffset(offset));
}

inline void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

/// A blank, bilinear, clamped texture of colours. It is left bound.
Image makeImage(Size size);
Image makeImage(const Bitmap& bitmap);

/// Binds to a texture unit, and leaves unit 0 the active one.
void bindImage(GLuint unit, GLuint image, GLenum target = GL_TEXTURE_2D);

/// Somewhere to draw, other than the screen.
struct Canvas {
    /// Directs drawing to the whole of it.
    void bind() const;
    /// Resolves or scales its colours into `other`.
    void copyTo(const Canvas& other, bool upsideDown = false) const;

    Size size;
    Framebuffer framebuffer{};
};

/// A texture that can be drawn into.
struct Target : Canvas {
    enum class Kind { Color, ColorAndDepth };

    Target(Size size, Kind kind);

    Image image;
    Renderbuffer depth;
};

/// Square layers of depth, for shadow look-ups that compare with it. Each layer is drawn into on its own.
struct DepthLayers {
    DepthLayers(int side, int count);

    /// Directs drawing to the whole of one layer.
    void bind(int layer) const;

    int side;
    Image image;
    std::vector<Framebuffer> framebuffers;
};

/// Colour and depth with several samples to a pixel.
struct MultisampleTarget : Canvas {
    explicit MultisampleTarget(Size size);

    Renderbuffer color, depth;
};

/// What `slot` holds, made anew unless it has that size already.
template <class T, class... Args>
const T& resized(std::optional<T>& slot, Size size, Args... args) {
    if (!slot || slot->size != size) slot.emplace(size, args...);
    return *slot;
}

void bindScreen(Size size);

/// One triangle that covers the target, for a vertex shader that makes its corners from `gl_VertexID`.
void drawScreenTriangle();

}  // namespace cs::gl
