/*
 * Draws a shot in a fixed order: the shadow map, solid surfaces, the background, then everything
 * blended. Each queue of draws is uploaded to a layer, whose instances and uniforms the draws then
 * share, while mesh copies and programs are kept between frames. The steps lean on OpenGL state
 * that earlier ones leave behind, namely the depth range, depth writes, texture units and the
 * bound uniform block, so moving one means checking what the next expects.
 */
#include "platform/render/gl/world_pass.h"

#include <set>

#include <fmt/format.h>

#include "platform/render/gl/world_shaders.h"

namespace cs::gl {

namespace {

/// The world has the depth buffer up to here, and the backdrop the rest.
constexpr float worldDepthShare = 0.875f;

// How far casters are pushed from the sun so that they do not shade themselves: the texels of their own slope
// that a look-up can span, and steps of the depth buffer.
constexpr float shadowSlopeBias = 2.2f;
constexpr float shadowDepthBias = 2;

// The text is both the shader's preamble and what tells one variant from another. Unlit shares
// MATTE, and Alpha shares BLENDED with Additive, because the traits uniform settles those
// differences at draw time. An opaque matte material with 4 taps gives MATTE and SHADOW_TAPS 4.
std::string definesFor(const Material& material, int shadowTaps) {
    using enum Material::Shading;
    const auto kind = material.shading == Glossy ? "GLOSSY" : material.shading == Water ? "WATER" : "MATTE";
    return fmt::format("#define {}\n#define SHADOW_TAPS {}\n{}", kind,
                       material.shading == Water || material.shading == Unlit ? 0 : shadowTaps,
                       material.blend == Material::Blend::Opaque ? "" : "#define BLENDED\n");
}

/// Casters only have their depth drawn.
constexpr std::string_view depthDefines = "#define DEPTH\n#define SHADOW_TAPS 0\n";

// Blended things are still tested against depth but do not write it, so they cannot hide one
// another and the order of drawing decides what lies on top.
void setBlending(bool blending) {
    setEnabled(GL_BLEND, blending);
    glDepthMask(!blending);
}

}  // namespace

WorldPass::MeshCopy::MeshCopy(const Mesh& mesh) {
    using Vertex = Mesh::Vertex;
    // Comes first because the vertex array records the index buffer and the attribute pointers
    // that are set while it is bound.
    glBindVertexArray(layout);
    fill(GL_ARRAY_BUFFER, vertices, mesh.vertices, GL_STATIC_DRAW);
    fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, GL_STATIC_DRAW);
    feed<Vertex, Vec3>(0, offsetof(Vertex, position));
    feed<Vertex, Vec3>(1, offsetof(Vertex, normal));
    feed<Vertex, Color32>(2, offsetof(Vertex, color));
    // The tint and the three rows of the transform advance once per instance. Their pointers are
    // set in submit, since they differ from draw to draw.
    for (GLuint location = 3; location <= 6; ++location) glVertexAttribDivisor(location, 1);
}

WorldPass::WorldPass(FrameStatistics& statistics) : statistics_(statistics), programs_(shaders::common) {}

void WorldPass::Layer::load(const DrawQueue& queue, const ShotUniforms& shot) const {
    fill(GL_ARRAY_BUFFER, instances, queue.instances);
    // The single block is wrapped in a vector to be filled like any other array.
    fill(GL_UNIFORM_BUFFER, uniforms, std::vector{shot});
}

void WorldPass::Layer::bindUniforms() const {
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, uniforms);
}

void WorldPass::draw(const Shot& shot, const Canvas* canvas) {
    glEnable(GL_DEPTH_TEST);
    // The sky lies exactly at the far limit, the value that depth is cleared to, so a strict
    // comparison would reject it.
    glDepthFunc(GL_LEQUAL);
    if (shot.shadows) drawShadowMap(shot);

    // Has to follow drawShadowMap, which leaves a layer of the shadow map bound as the target.
    canvas ? canvas->bind() : bindScreen(shot.size);
    glClearColor(0, 0, 0, 0);
    // A sky leaves no pixel unpainted.
    glClear(shot.sky ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const DrawQueue visible = DrawQueue::visible(shot);
    world_.load(visible, worldUniforms(shot));
    glDepthRangef(0, worldDepthShare);
    drawSurfaces(visible.opaque, world_, shot.quality.shadowTaps);
    if (shot.sky) drawBackground(shot);

    // Repeated here because drawBackground, which also turns blending on, is skipped without a
    // sky. From here on order is what layers the picture: ground sprites, then blended surfaces,
    // then sprites in the air.
    setBlending(true);
    drawSprites(shot.groundSprites);
    drawSurfaces(visible.blended, world_, shot.quality.shadowTaps);
    drawSprites(shot.airSprites);
    // Also turns depth writes back on, without which the next glClear would leave the old depth in
    // place.
    setBlending(false);
    glDisable(GL_DEPTH_TEST);
}

// Runs the same definesFor as drawSurfaces over the shadings, blends and quality levels, so the
// texts match those asked for while drawing.
std::vector<ProgramVariant> WorldPass::programs() {
    using enum Material::Shading;
    using enum Material::Blend;
    std::vector<ProgramVariant> all{{"the shadow casters", {shaders::common, shaders::surface, depthDefines}},
                                    {"the sky", {shaders::common, shaders::sky}},
                                    {"the sprites", {shaders::common, shaders::sprite}}};
    std::set<std::string> surfaces;
    for (const Material::Shading shading : {Matte, Glossy, Unlit, Water}) {
        for (const Material::Blend blend : {Opaque, Alpha, Additive}) {
            for (const Quality& quality : qualityLevels) {
                const std::string defines =
                    definesFor({.shading = shading, .blend = blend}, quality.shadowTaps);
                // Different materials can give the same text, as Alpha and Additive do, and need
                // just one program.
                if (!surfaces.insert(defines).second) continue;
                all.push_back(
                    {"a surface, after:\n" + defines, {shaders::common, shaders::surface, defines}});
            }
        }
    }
    return all;
}

void WorldPass::endFrame() {
    meshes_.endFrame();
    statistics_.residentMeshes = meshes_.size();
}

void WorldPass::drawShadowMap(const Shot& shot) {
    const int cascades = static_cast<int>(shot.shadows->size());
    // Made at the first shot with shadows and kept, so later shots need the same number of
    // cascades.
    if (!shadowMap_) shadowMap_.emplace(cascadeTexels, cascades);
    // An earlier shot leaves the world's shortened range set, while the surface shader compares
    // against depths that span 0 to 1.
    glDepthRangef(0, 1);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(shadowSlopeBias, shadowDepthBias);
    programs_.use(shaders::surface, std::string(depthDefines));

    for (int cascade = 0; cascade < cascades; ++cascade) {
        shadowMap_->bind(cascade);
        glClear(GL_DEPTH_BUFFER_BIT);
        const DrawQueue casters = DrawQueue::casters(shot, cascade);
        // The depth shader reads nothing but worldToClip, so the rest of the block stays unset.
        // The layer is refilled for each cascade.
        sun_.load(casters, {.worldToClip = (*shot.shadows)[cascade].worldToClip(1)});
        sun_.bindUniforms();
        for (const DrawQueue::Draw& draw : casters.opaque) statistics_.shadowTriangles += submit(draw, sun_);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Unit 0 is where a sampler points unless told otherwise, and shadowMap is not set here.
    bindImage(0, shadowMap_->image, GL_TEXTURE_2D_ARRAY);
}

void WorldPass::drawSurfaces(const std::vector<DrawQueue::Draw>& draws, const Layer& layer, int shadowTaps) {
    layer.bindUniforms();
    const Material* current = nullptr;
    for (const DrawQueue::Draw& draw : draws) {
        const Material& material = *draw.material;
        // Runs of equal materials skip the program and its uniforms. The whole material is
        // compared, not just its defines, because two tints can share a program.
        if (!current || *current != material) {
            const Program& program = programs_.use(shaders::surface, definesFor(material, shadowTaps));
            program.set("tint", material.tint);
            program.set("traits", Vec4(material.gloss, material.shading == Material::Shading::Unlit,
                                       material.doubleSided, material.blend != Material::Blend::Additive));
            current = &material;
        }
        statistics_.triangles += submit(draw, layer);
    }
}

// Draws one surface for a run of instances and returns the triangles: 36 indices and 5 instances
// give 36 / 3 * 5 = 60. The caller adds them to its own count, so shadows and visible surfaces
// stay apart.
std::size_t WorldPass::submit(const DrawQueue::Draw& draw, const Layer& layer) {
    using Instance = DrawQueue::Instance;
    glBindVertexArray(meshes_.get(*draw.mesh, [&] { return MeshCopy(**draw.mesh); }).layout);
    // The pointers below take whichever array buffer is bound when they are set. They start at the
    // draw's first instance because glDrawElementsInstanced itself always counts from 0.
    glBindBuffer(GL_ARRAY_BUFFER, layer.instances);
    const std::size_t first = draw.firstInstance * sizeof(Instance);
    feed<Instance, Color32>(3, first + offsetof(Instance, tint));
    // There is no offsetof here, so the rows have to remain the first thing in an Instance.
    for (GLuint row = 0; row < 3; ++row) feed<Instance, Vec4>(4 + row, first + row * sizeof(Vec4));

    setEnabled(GL_CULL_FACE, !draw.material->doubleSided);
    // Meshes wind their fronts clockwise, and mirroring reverses that.
    glFrontFace(draw.mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(draw.surface->indexCount), GL_UNSIGNED_INT,
                            bufferOffset(draw.surface->firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(draw.instanceCount));
    ++statistics_.drawCalls;
    return draw.surface->indexCount / 3 * draw.instanceCount;
}

void WorldPass::drawBackground(const Shot& shot) {
    const DrawQueue backdrop = DrawQueue::backdrop(shot);
    backdrop_.load(backdrop, backdropUniforms(shot));
    glDepthRangef(worldDepthShare, 1);
    drawSurfaces(backdrop.opaque, backdrop_, 0);

    // The sky reads the block that drawSurfaces has just bound, which it does even for an empty
    // list. It goes between the solid backdrop, which hides it, and the blended one, which needs
    // it underneath.
    programs_.use(shaders::sky);
    drawScreenTriangle();
    ++statistics_.drawCalls;

    setBlending(true);
    drawSurfaces(backdrop.blended, backdrop_, 0);
    // The blended world and the sprites come next and must be tested in the world's own range.
    glDepthRangef(0, worldDepthShare);
}

void WorldPass::drawSprites(const Sprites& sprites) {
    if (sprites.empty()) return;
    std::vector<std::uint32_t> indices;
    // Each sprite is four vertices in a row, made into two triangles: the second gets 4, 5, 6 and
    // 4, 6, 7. A count that is not a multiple of four would make indices past the end.
    for (std::uint32_t first = 0; first < sprites.size(); first += 4) {
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    glBindVertexArray(spriteLayout_);
    fill(GL_ARRAY_BUFFER, spriteVertices_, sprites);
    fill(GL_ELEMENT_ARRAY_BUFFER, spriteIndices_, indices);
    feed<SpriteVertex, Vec3>(0, offsetof(SpriteVertex, position));
    feed<SpriteVertex, Vec2>(1, offsetof(SpriteVertex, uv));
    feed<SpriteVertex, Color32>(2, offsetof(SpriteVertex, color));
    feed<SpriteVertex, float>(3, offsetof(SpriteVertex, clearance));

    // The background may have left its own block bound, which has no fog and another eye.
    world_.bindUniforms();
    programs_.use(shaders::sprite).set("atlas", 1);
    // Unit 1, so that the shadow map stays on unit 0 for the blended surfaces that follow ground
    // sprites.
    bindImage(1, spriteAtlas_);
    glDisable(GL_CULL_FACE);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++statistics_.drawCalls;
}

}  // namespace cs::gl
