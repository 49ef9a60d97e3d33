#include "platform/render/gl/world_pass.h"

#include <fmt/format.h>
#include <glm/ext/matrix_transform.hpp>

#include "platform/render/gl/world_shaders.h"

namespace cs::gl {

namespace {

constexpr float fogEnd = 0.97f;  ///< As a share of the far clip.
/// The world has the depth buffer up to here, and the backdrop the rest.
constexpr float worldDepthShare = 0.875f;
constexpr double timeWrap = 10000;  ///< Seconds. Keeps the shaders' time precise.

/// The shaders' `Shot` block.
struct ShotUniforms {
    Mat4 worldToClip, clipToDirection, worldToShadow;
    Vec4 fogPlane, sunGlow;
    Vec3 eye;
    float time;
    Vec3 towardsSun;
    float shadowTexelMetres;
    Vec3 sun;
    float shadowTexelUv;
    Vec4 skyAmbient, groundAmbient, zenith, horizon;
};

Vec4 fogPlaneOf(const View& view, float fogStart) {
    const float start = view.farClip * std::min(fogStart, fogEnd - 0.01f);
    const Vec3 forward = view.pose.forward();
    return Vec4(forward, -glm::dot(forward, view.pose.position) - start) / (view.farClip * fogEnd - start);
}

Vec4 vectorOf(Color color) {
    return {color.r, color.g, color.b, color.a};
}

ShotUniforms uniformsOf(const Shot& shot) {
    const Environment& environment = shot.environment;
    const View fromOrigin{{{}, shot.view.pose.rotation}, shot.view.fieldOfView};
    ShotUniforms uniforms{.worldToClip = shot.worldToClip(),
                          .clipToDirection = glm::inverse(fromOrigin.worldToClip(aspectOf(shot.size))),
                          .fogPlane = fogPlaneOf(shot.view, environment.fogStart),
                          .sunGlow = vectorOf(environment.sunGlow),
                          .eye = shot.view.pose.position,
                          .time = static_cast<float>(std::fmod(shot.time, timeWrap)),
                          .towardsSun = directionOf(environment.towardsSun),
                          .sun = vectorOf(environment.sun),
                          .skyAmbient = vectorOf(environment.skyAmbient),
                          .groundAmbient = vectorOf(environment.groundAmbient),
                          .zenith = vectorOf(environment.zenith),
                          .horizon = vectorOf(environment.horizon)};
    if (shot.shadows) {
        uniforms.worldToShadow = matrixOf({Vec3(0.5f)}, Vec3(0.5f)) * shot.sunView().worldToClip(1);
        uniforms.shadowTexelUv = 1 / static_cast<float>(shot.quality.shadowMapSize);
        uniforms.shadowTexelMetres = 2 * shot.shadows->radius * uniforms.shadowTexelUv;
    }
    return uniforms;
}

/// Seen from its origin, whole, with no fog, and in a light that leaves its colours as they are.
ShotUniforms backdropUniformsOf(const Shot& shot) {
    const float reach = glm::length(shot.environment.backdrop->bounds.size()) +
                        glm::length(shot.environment.backdrop->bounds.centre());
    const View view{{{}, shot.view.pose.rotation}, shot.view.fieldOfView, 0, reach / 1000, reach};
    ShotUniforms uniforms = uniformsOf(shot);
    uniforms.worldToClip = view.worldToClip(aspectOf(shot.size));
    uniforms.eye = uniforms.sun = {};
    uniforms.fogPlane = {};
    uniforms.skyAmbient = uniforms.groundAmbient = Vec4(1);
    return uniforms;
}

std::string definesFor(const Material& material, int shadowTaps) {
    using enum Material::Shading;
    const auto kind = material.shading == Glossy ? "GLOSSY" : material.shading == Water ? "WATER" : "MATTE";
    return fmt::format("#define {}\n#define SHADOW_TAPS {}\n{}", kind,
                       material.shading == Water ? 0 : shadowTaps,
                       material.blend == Material::Blend::Opaque ? "" : "#define BLENDED\n");
}

void setBlending(bool blending) {
    setEnabled(GL_BLEND, blending);
    glDepthMask(!blending);
}

}  // namespace

WorldPass::MeshCopy::MeshCopy(const Mesh& mesh) {
    using Vertex = Mesh::Vertex;
    glBindVertexArray(layout);
    fill(GL_ARRAY_BUFFER, vertices, mesh.vertices, GL_STATIC_DRAW);
    fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, GL_STATIC_DRAW);
    feed<Vertex, Vec3>(0, offsetof(Vertex, position));
    feed<Vertex, Vec3>(1, offsetof(Vertex, normal));
    feed<Vertex, Color32>(2, offsetof(Vertex, color));
    for (GLuint location = 3; location <= 6; ++location) glVertexAttribDivisor(location, 1);
}

WorldPass::WorldPass(FrameStatistics& statistics) : statistics_(statistics), programs_(shaders::common) {}

void WorldPass::draw(const Shot& shot, const Target* target) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    setBlending(false);
    if (shot.shadows) drawShadowMap(shot);

    target ? target->bind() : bindScreen(shot.size);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const DrawQueue world(shot, DrawQueue::Pass::Camera);
    const int shadowTaps = shot.shadows ? 1 : 0;
    fill(GL_ARRAY_BUFFER, world_.instances, world.instances);
    fill(GL_UNIFORM_BUFFER, world_.uniforms, std::vector{uniformsOf(shot)});
    glDepthRangef(0, worldDepthShare);
    drawSurfaces(world.opaque, world_, shadowTaps);

    if (shot.sky) {
        glDepthRangef(worldDepthShare, 1);
        if (shot.environment.backdrop) {
            const DrawQueue backdrop(shot, DrawQueue::Pass::Backdrop);
            fill(GL_ARRAY_BUFFER, backdrop_.instances, backdrop.instances);
            fill(GL_UNIFORM_BUFFER, backdrop_.uniforms, std::vector{backdropUniformsOf(shot)});
            drawSurfaces(backdrop.opaque, backdrop_, 0);
            drawSky();
            setBlending(true);
            drawSurfaces(backdrop.blended, backdrop_, 0);
        } else {
            drawSky();
        }
        glDepthRangef(0, worldDepthShare);
    }

    setBlending(true);
    drawSprites(shot.groundSprites);
    if (shot.shadows) glBindTexture(GL_TEXTURE_2D, shadowMap_->image);
    drawSurfaces(world.blended, world_, shadowTaps);
    drawSprites(shot.airSprites);
    setBlending(false);
    glDisable(GL_DEPTH_TEST);
}

void WorldPass::endFrame() {
    meshes_.endFrame();
    statistics_.residentMeshes = meshes_.size();
}

void WorldPass::drawShadowMap(const Shot& shot) {
    resized(shadowMap_, Size(shot.quality.shadowMapSize), Target::Kind::ShadowMap).bind();
    glDepthRangef(0, 1);
    glClear(GL_DEPTH_BUFFER_BIT);

    const DrawQueue casters(shot, DrawQueue::Pass::Sun);
    fill(GL_ARRAY_BUFFER, sun_.instances, casters.instances);
    fill(GL_UNIFORM_BUFFER, sun_.uniforms, std::vector{ShotUniforms{shot.sunView().worldToClip(1)}});
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, sun_.uniforms);
    programs_.use(shaders::surface, "#define DEPTH\n#define SHADOW_TAPS 0\n");
    for (const DrawQueue::Draw& draw : casters.opaque) statistics_.shadowTriangles += submit(draw, sun_);
    glBindTexture(GL_TEXTURE_2D, shadowMap_->image);
}

void WorldPass::drawSurfaces(const std::vector<DrawQueue::Draw>& draws, const Layer& layer, int shadowTaps) {
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, layer.uniforms);
    const Material* current = nullptr;
    for (const DrawQueue::Draw& draw : draws) {
        const Material& material = *draw.material;
        if (!current || *current != material) {
            const Program& program = programs_.use(shaders::surface, definesFor(material, shadowTaps));
            program.set("tint", vectorOf(material.tint));
            program.set("traits", Vec4(material.gloss, material.shading == Material::Shading::Unlit,
                                       material.doubleSided, material.blend != Material::Blend::Additive));
            current = &material;
        }
        statistics_.triangles += submit(draw, layer);
    }
}

std::size_t WorldPass::submit(const DrawQueue::Draw& draw, const Layer& layer) {
    using Instance = DrawQueue::Instance;
    glBindVertexArray(meshes_.get(*draw.mesh, [&] { return MeshCopy(**draw.mesh); }).layout);
    glBindBuffer(GL_ARRAY_BUFFER, layer.instances);
    const std::size_t first = draw.firstInstance * sizeof(Instance);
    feed<Instance, Color32>(3, first + offsetof(Instance, tint));
    for (GLuint row = 0; row < 3; ++row) feed<Instance, Vec4>(4 + row, first + row * sizeof(Vec4));

    setEnabled(GL_CULL_FACE, !draw.material->doubleSided);
    glFrontFace(draw.mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(draw.surface->indexCount), GL_UNSIGNED_INT,
                            bufferOffset(draw.surface->firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(draw.instanceCount));
    ++statistics_.drawCalls;
    return draw.surface->indexCount / 3 * draw.instanceCount;
}

void WorldPass::drawSky() {
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, world_.uniforms);
    programs_.use(shaders::sky);
    drawScreenTriangle();
    ++statistics_.drawCalls;
}

void WorldPass::drawSprites(const Sprites& sprites) {
    if (sprites.empty()) return;
    std::vector<std::uint32_t> indices;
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

    glBindBufferBase(GL_UNIFORM_BUFFER, 0, world_.uniforms);
    programs_.use(shaders::sprite);
    glBindTexture(GL_TEXTURE_2D, spriteAtlas_);
    glDisable(GL_CULL_FACE);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++statistics_.drawCalls;
}

}  // namespace cs::gl
