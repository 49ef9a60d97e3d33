#include "platform/render/gl/post_pass.h"

#include "platform/render/gl/post_shaders.h"

namespace cs::gl {

namespace {

constexpr int glowHeight = 90;  ///< Pixels, whatever the screen's, so that the glow spreads alike on all.

void filter(const Program& program, const Target& source, Vec2 texel) {
    program.set("texel", texel);
    glBindTexture(GL_TEXTURE_2D, source.image);
    drawScreenTriangle();
}

}  // namespace

PostPass::PostPass() : programs_(shaders::screenFilter) {}

const Canvas* PostPass::begin(const Shot& shot) {
    const AntiAliasing antiAliasing = shot.quality.antiAliasing;
    if (antiAliasing != AntiAliasing::Multisampled) samples_.reset();
    if (antiAliasing == AntiAliasing::None && !shot.grade) {
        world_.reset();
        return nullptr;
    }
    const Canvas& world = resized(world_, shot.size, Target::Kind::ColorAndDepth);
    return antiAliasing == AntiAliasing::Multisampled ? &resized(samples_, shot.size) : &world;
}

void PostPass::finish(const Shot& shot) {
    if (!world_) return;
    if (samples_) samples_->copyTo(*world_);
    if (shot.grade) gatherGlow();

    bindScreen(shot.size);
    if (shot.quality.antiAliasing != AntiAliasing::Filtered) return show(shot, "");

    // Smoothing is dear, and few pixels need it. A software rasteriser runs both sides of every branch, so
    // only the depth test can spare it the rest.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    show(shot, "#define MARKING\n");
    glDepthFunc(GL_LESS);
    show(shot, "#define SMOOTHED\n");
    glDisable(GL_DEPTH_TEST);
}

void PostPass::show(const Shot& shot, std::string defines) {
    if (shot.grade) defines += "#define GRADED\n";
    const Program& program = programs_.use(shaders::finish, defines);
    if (const auto& grade = shot.grade) {
        program.set("grade", Vec4(grade->vignette, grade->contrast, grade->saturation, grade->bloom));
        program.set("glow", 1);
        bindImage(1, glow_->image);
    }
    filter(program, *world_, 1.0f / Vec2(shot.size));
}

void PostPass::gatherGlow() {
    const Size size(roundToInt(glowHeight * aspectOf(world_->size)), glowHeight);
    const Vec2 texel = 1.0f / Vec2(size);
    resized(glow_, size, Target::Kind::Color).bind();
    filter(programs_.use(shaders::bright), *world_, texel);
    resized(halfBlurred_, size, Target::Kind::Color).bind();
    filter(programs_.use(shaders::blur), *glow_, {texel.x, 0});
    glow_->bind();
    filter(programs_.use(shaders::blur), *halfBlurred_, {0, texel.y});
}

}  // namespace cs::gl
