#pragma once

#include <map>
#include <optional>

#include "platform/render/draw_queue.h"
#include "platform/render/gl/objects.h"
#include "platform/render/gl/residents.h"
#include "platform/render/statistics.h"

namespace cs::gl {

/// Draws shots: shadows, surfaces, sky and sprites.
class WorldPass {
public:
    explicit WorldPass(FrameStatistics& statistics) : statistics_(statistics) {}

    /// Into `target`, or with none onto the screen.
    void draw(const Shot& shot, const Target* target);
    void endFrame();

private:
    struct MeshCopy {
        explicit MeshCopy(const Mesh& mesh);

        Buffer vertices;
        Buffer indices;
        VertexArray layout;
    };

    /// A queue with the buffers that it is drawn from.
    struct Layer {
        Buffer uniforms;
        Buffer instances;
    };

    void drawShadowMap(const Shot& shot);
    void drawSurfaces(const std::vector<DrawQueue::Draw>& draws, const Layer& layer, int shadowTaps);
    std::size_t submit(const DrawQueue::Draw& draw, const Layer& layer);
    void drawSky();
    void drawSprites(const Sprites& sprites);
    /// Compiles it the first time, so that only what a scene needs is paid for.
    const Program& use(std::string_view source, const std::string& defines = {});

    FrameStatistics& statistics_;
    Residents<Mesh, MeshCopy> meshes_;
    std::map<std::pair<const char*, std::string>, Program> programs_;
    std::optional<Target> shadowMap_;
    Layer sun_, world_, backdrop_;

    Image spriteAtlas_ = makeImage(paintSpriteAtlas());
    Buffer spriteVertices_, spriteIndices_;
    VertexArray spriteLayout_;
};

}  // namespace cs::gl
