#pragma once

#include <optional>

#include "platform/render/draw_queue.h"
#include "platform/render/gl/objects.h"
#include "platform/render/gl/program.h"
#include "platform/render/gl/residents.h"
#include "platform/render/gl/shot_uniforms.h"
#include "platform/render/statistics.h"

namespace cs::gl {

/// Draws shots: shadows, surfaces, sky and sprites.
class WorldPass {
public:
    explicit WorldPass(FrameStatistics& statistics);

    /// Into `canvas`, or with none onto the screen.
    void draw(const Shot& shot, const Canvas* canvas);
    void endFrame();

    /// Every program that it can ask for.
    static std::vector<ProgramVariant> programs();

private:
    struct MeshCopy {
        explicit MeshCopy(const Mesh& mesh);

        Buffer vertices;
        Buffer indices;
        VertexArray layout;
    };

    /// The buffers that a queue is drawn from.
    struct Layer {
        void load(const DrawQueue& queue, const ShotUniforms& shot) const;
        void bindUniforms() const;

        Buffer uniforms;
        Buffer instances;
    };

    void drawShadowMap(const Shot& shot);
    void drawSurfaces(const std::vector<DrawQueue::Draw>& draws, const Layer& layer, int shadowTaps);
    std::size_t submit(const DrawQueue::Draw& draw, const Layer& layer);
    /// After the solid world, so that only what that leaves open is shaded.
    void drawBackground(const Shot& shot);
    void drawSprites(const Sprites& sprites);

    FrameStatistics& statistics_;
    Residents<Mesh, MeshCopy> meshes_;
    Programs programs_;
    std::optional<DepthLayers> shadowMap_;  ///< A layer for each cascade.
    Layer sun_, world_, backdrop_;

    Image spriteAtlas_ = makeImage(paintSpriteAtlas());
    Buffer spriteVertices_, spriteIndices_;
    VertexArray spriteLayout_;
};

}  // namespace cs::gl
