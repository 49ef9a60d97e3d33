/*
 * Draws a list of textured or plain triangles over whatever is on the bound framebuffer, one call
 * per batch, each cut to its clip rectangle. All batches share one vertex and one index buffer,
 * refilled on every draw. The blend function is not set here: colours leave the shader
 * premultiplied, so it has to be GL_ONE with GL_ONE_MINUS_SRC_ALPHA, as the device sets it.
 */
#include "platform/render/gl/overlay_pass.h"

namespace cs::gl {

namespace {

// Positions are in pixels from the top left, and clip space points up, hence the flip: on a screen
// 200 high, y = 0 becomes 1 and y = 200 becomes -1.
constexpr std::string_view shader = R"glsl(
varying vec2 texturePoint;
varying vec4 premultiplied;

#ifdef VERTEX
uniform vec2 screen;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

void main() {
    gl_Position = vec4((position / screen * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
    texturePoint = uv;
    premultiplied = vec4(color.rgb * color.a, color.a);
}
#else
uniform sampler2D image;
out vec4 pixel;

void main() {
    pixel = premultiplied;
#ifdef TEXTURED
    pixel *= texture(image, texturePoint);
#endif
}
#endif
)glsl";

constexpr std::string_view textured = "#define TEXTURED\n";

}  // namespace

// The vertex array records the attributes together with the buffer bound at the time, so later
// draws need only bind the array.
OverlayPass::OverlayPass() {
    using Vertex = DrawList::Vertex;
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    feed<Vertex, Vec2>(0, offsetof(Vertex, position));
    feed<Vertex, Vec2>(1, offsetof(Vertex, uv));
    feed<Vertex, Color32>(2, offsetof(Vertex, color));
}

std::vector<ProgramVariant> OverlayPass::programs() {
    return {{"the overlay's colours", {{}, shader}}, {"the overlay's pictures", {{}, shader, textured}}};
}

// Needs an entry in `images` for each batch, at the same index.
void OverlayPass::draw(const DrawList& list, std::span<const GLuint> images, Size screen) {
    glBindVertexArray(layout_);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    // Has to precede the fills, because it overwrites both buffers. The index buffer's binding
    // belongs to the vertex array, which is why that is bound before either.
    if (!primed_) prime(screen);
    fill(GL_ARRAY_BUFFER, vertices_, list.vertices);
    fill(GL_ELEMENT_ARRAY_BUFFER, indices_, list.indices);

    for (std::size_t i = 0; i < list.batches.size(); ++i) {
        const DrawList::Batch& batch = list.batches[i];
        const Rect clip = batch.clip.intersection({{}, screen});
        if (clip.empty()) continue;
        const Size from = glm::round(clip.min);
        const Size to = glm::round(clip.max);
        // The scissor box is measured from the bottom: on a screen 100 high, a clip from y = 10 to
        // 30 starts at 70 and is 20 high.
        glScissor(from.x, screen.y - to.y, to.x - from.x, to.y - from.y);

        use(images[i], screen);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       bufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void OverlayPass::use(GLuint image, Size screen) {
    programs_.use(shader, std::string(image ? textured : "")).set("screen", Vec2(screen));
    glBindTexture(GL_TEXTURE_2D, image);
}

void OverlayPass::prime(Size screen) {
    // Three equal vertices make a triangle without area, so no pixel changes.
    fill(GL_ARRAY_BUFFER, vertices_, std::vector<DrawList::Vertex>(3));
    fill(GL_ELEMENT_ARRAY_BUFFER, indices_, std::vector<std::uint32_t>{0, 1, 2});
    glScissor(0, 0, screen.x, screen.y);
    // The pictures' program is built for an image of the kind that they are drawn from.
    const Image picture = makeImage(Size(1));
    for (const GLuint image : {GLuint(0), GLuint(picture)}) {
        use(image, screen);
        glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
    }
    primed_ = true;
}

}  // namespace cs::gl
